#include "scenes/SceneCapture.h"

#include "bridge/PositionService.h"
#include "scenes/StoreEditing.h"

scenes::StoreResult storeCurrentPosition(SceneCatalogue& catalogue, const QString& centre,
                                         const QString& classroom, const QString& name) {
    PositionDictionary panTilt = Norq_GetPanTiltPosition();
    PositionDictionary zoom = Norq_GetZoomPosition();
    const ManualPreset scene{
        name, {}, {}, {}, panTilt["Tilt_Value"], panTilt["Pan_Value"], zoom["Zoom_Value"]};
    return scenes::addScene(catalogue, centre, classroom, scene);
}
