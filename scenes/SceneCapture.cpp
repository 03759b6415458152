/*
 * Turns the camera's current pan, tilt and zoom into a scene and hands it to the store's editing
 * functions, as a new scene or over an existing one's position. The overloads without a session
 * open one for the call and forward to those that take it. Updates end in updateToPosition, which
 * leaves the catalogue's change to replaceScene.
 */
#include "scenes/SceneCapture.h"

#include "bridge/CameraSession.h"
#include "bridge/PositionService.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreUpkeep.h"

ManualPreset capturedScene(bridge::CameraSession& camera, const QString& name) {
    bridge::CameraSession::Action capture(camera);
    PositionDictionary panTilt = Norq_GetPanTiltPosition(camera);
    PositionDictionary zoom = Norq_GetZoomPosition(camera);
    // Filled by place, tilt before pan: swapping the two would still compile and store them
    // crossed.
    return {name, {}, {}, {}, panTilt["Tilt_Value"], panTilt["Pan_Value"], zoom["Zoom_Value"]};
}

scenes::StoreResult storeCurrentPosition(bridge::CameraSession& camera, SceneCatalogue& catalogue,
                                         const QString& centre, const QString& classroom,
                                         const QString& name) {
    return scenes::addScene(catalogue, centre, classroom, capturedScene(camera, name));
}

scenes::StoreResult updateToCurrentPosition(bridge::CameraSession& camera,
                                            SceneCatalogue& catalogue, const QString& centre,
                                            const QString& classroom, qsizetype position) {
    // value() gives an empty list for an unknown centre or classroom and inserts nothing, so every
    // position then fails the check below.
    const QList<ManualPreset> scenes = catalogue.value(centre).value(classroom);
    // Checked before the camera is read: with three scenes, position 3 returns here without a
    // capture.
    if (position < 0 || position >= scenes.size())
        return scenes::replaceScene(catalogue, centre, classroom, position, {});
    return updateToPosition(catalogue, centre, classroom, position, capturedScene(camera, {}));
}

scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ManualPreset& read) {
    const QList<ManualPreset> scenes = catalogue.value(centre).value(classroom);
    if (position < 0 || position >= scenes.size())
        return scenes::replaceScene(catalogue, centre, classroom, position, {});
    // Edited as a copy, so that its name and other fields carry over and the catalogue's own scene
    // stays untouched until replaceScene.
    ManualPreset scene = scenes[position];
    scene.Pan = read.Pan;
    scene.Tilt = read.Tilt;
    scene.Zoom = read.Zoom;
    return scenes::replaceScene(catalogue, centre, classroom, position, scene);
}

scenes::StoreResult storeCurrentPosition(SceneCatalogue& catalogue, const QString& centre,
                                         const QString& classroom, const QString& name) {
    auto camera = bridge::CameraSession::perCall();
    return storeCurrentPosition(camera, catalogue, centre, classroom, name);
}

scenes::StoreResult updateToCurrentPosition(SceneCatalogue& catalogue, const QString& centre,
                                            const QString& classroom, qsizetype position) {
    auto camera = bridge::CameraSession::perCall();
    return updateToCurrentPosition(camera, catalogue, centre, classroom, position);
}
