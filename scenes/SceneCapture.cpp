/*
 * Turns a camera position into a scene and back. Saving and updating write pan, tilt, zoom and the
 * camera's serial and port into a scene; recalling reads the same fields to choose the camera,
 * then move it. An empty serial and port stand for no particular camera throughout.
 */
#include "scenes/SceneCapture.h"

#include "scenes/StoreUpkeep.h"

ManualPreset sceneAt(const QString& name, const ScenePosition& position) {
    // Filled by place, tilt before pan, unlike the pan-first order recallStoredScene passes on.
    return {name, {}, {}, {}, position.tilt, position.pan, position.zoom};
}

CameraChoice recordedCamera(const bridge::CameraSession& camera) {
    // No camera used yet gives the same empty choice as the default one.
    if (!camera.used() || camera.usedIsDefault())
        return {};
    return {std::nullopt, camera.used()->serial, camera.used()->port};
}

ManualPreset sceneAt(const QString& name, const ScenePosition& position,
                     const CameraChoice& camera) {
    ManualPreset scene = sceneAt(name, position);
    scene.HID_SerialNumber = QString::fromStdString(camera.serial);
    scene.HID_Path = QString::fromStdString(camera.port);
    return scene;
}

ManualPreset sceneAt(const QString& name, const ScenePosition& position,
                     const bridge::CameraSession& camera) {
    return sceneAt(name, position, recordedCamera(camera));
}

CameraChoice cameraOfScene(const ManualPreset& scene) {
    return {std::nullopt, scene.HID_SerialNumber.toStdString(), scene.HID_Path.toStdString()};
}

scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ScenePosition& read, const CameraChoice& camera) {
    const QList<ManualPreset> scenes = catalogue.value(centre).value(classroom);
    // An unknown centre or classroom yields an empty list, so every position ends here, before the
    // indexing below.
    if (position < 0 || position >= scenes.size())
        return scenes::replaceScene(catalogue, centre, classroom, position, {});
    ManualPreset scene = scenes[position];
    scene.Pan = read.pan;
    scene.Tilt = read.tilt;
    scene.Zoom = read.zoom;
    // An empty `camera` erases the camera recorded earlier.
    scene.HID_SerialNumber = QString::fromStdString(camera.serial);
    scene.HID_Path = QString::fromStdString(camera.port);
    return scenes::replaceScene(catalogue, centre, classroom, position, scene);
}

CameraOutcome recallStoredScene(bridge::CameraSession& camera, const ManualPreset& scene) {
    // A scene without a camera leaves the session's current choice untouched.
    if (const CameraChoice own = cameraOfScene(scene); !own.empty())
        camera.setChoice(own, true);
    return recallPosition(camera, {scene.Pan, scene.Tilt, scene.Zoom});
}
