#include "scenes/SceneCapture.h"

#include "scenes/StoreUpkeep.h"

ManualPreset sceneAt(const QString& name, const ScenePosition& position) {
    return {name, {}, {}, {}, position.tilt, position.pan, position.zoom};
}

scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ScenePosition& read) {
    const QList<ManualPreset> scenes = catalogue.value(centre).value(classroom);
    if (position < 0 || position >= scenes.size())
        return scenes::replaceScene(catalogue, centre, classroom, position, {});
    ManualPreset scene = scenes[position];
    scene.Pan = read.pan;
    scene.Tilt = read.tilt;
    scene.Zoom = read.zoom;
    return scenes::replaceScene(catalogue, centre, classroom, position, scene);
}
