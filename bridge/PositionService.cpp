/*
 * Converts between the camera's own pan-tilt units and position units, and reads or writes whole
 * positions through a session. Single reads fail when the camera lacks the control, while
 * readScenePosition and recallPosition skip what is lacking, so a scene works on a camera with
 * only some axes. Zoom passes through unconverted.
 */
#include "bridge/PositionService.h"

#include <cmath>
#include <limits>

// The header's extern declarations give these constants external linkage; without that include
// each const would be local to this file and its other users would not link.
const int64_t PanStep = 806;
const int64_t TiltStep = 831;
const double windowsMinPan = -168.0;
const double windowsMaxPan = 168.0;
const double minPan = -752.0;
const double maxPan = 752.0;
const int64_t AvanceRapidoPan = 8;
const int64_t AvanceRapidoTilt = 5;
const int64_t AvanceRapidoZoom = 40;

namespace {

double toPosition(double value, int64_t step) {
    if (value == 0)
        return 0;
    // The two negative limits cancel, so the sign of the value is kept: -28862 pan units are
    // -35.81 steps of 806, which gives -8.00.
    if (value < 0)
        return ((value / double(step)) * windowsMinPan) / minPan;
    return ((value / double(step)) * windowsMaxPan) / maxPan;
}

} // namespace

double ConvertPan_MacToWin(double PanValue) {
    return toPosition(PanValue, PanStep);
}

double ConvertTilt_MacToWin(double TiltValue) {
    return toPosition(TiltValue, TiltStep);
}

// The inverse of toPosition: position 8 in pan is 8 * 752 / 168 = 35.81 steps, times 806 is
// 28862.48, cut to 28862. The cut loses less than one camera unit of the roughly 3608 in a
// position unit, so positionOf rounds it back to 8.
int32_t positionToCamera(int64_t position, int64_t step) {
    double steps = 0;
    if (position < 0)
        steps = (double(position) * minPan) / windowsMinPan;
    else if (position > 0)
        steps = (double(position) * maxPan) / windowsMaxPan;
    const double units = std::trunc(steps * double(step));
    // A hand-edited scene may hold any number; the camera clamps to its own range anyway.
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    // The limits are applied while the number is still a double, because converting one outside
    // the range of int32_t is undefined.
    return int32_t(units < low ? low : units > high ? high : units);
}

PanTiltPosition positionOf(PanTilt camera) {
    return {int64_t(std::round(ConvertPan_MacToWin(double(camera.pan)))),
            int64_t(std::round(ConvertTilt_MacToWin(double(camera.tilt))))};
}

namespace {

CameraResult<PanTiltPosition> readPosition(bridge::CameraSession& camera,
                                           bridge::CameraSession::Lacking lacking) {
    const auto read = camera.readPanTilt(lacking);
    if (!read)
        return read.failure();
    // The model is asked for after the read, since it describes the camera the last call went to.
    return positionUnitsOf(camera.model(), *read);
}

} // namespace

CameraResult<PanTiltPosition> Norq_GetPanTiltPosition(bridge::CameraSession& camera) {
    return readPosition(camera, bridge::CameraSession::Lacking::Fails);
}

CameraResult<int64_t> Norq_GetZoomPosition(bridge::CameraSession& camera) {
    return camera.readZoom();
}

CameraOutcome Norq_SetPanTiltPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt) {
    return camera.writePanTiltPosition({Pan, Tilt});
}

CameraResult<ScenePosition> readScenePosition(bridge::CameraSession& camera) {
    bridge::CameraSession::Action reading(camera);
    // A camera with only zoom, or only pan-tilt, reads 0 for what it lacks.
    const auto panTilt = readPosition(camera, bridge::CameraSession::Lacking::Skipped);
    if (!panTilt)
        return panTilt.failure();
    const auto zoom = camera.readZoom(bridge::CameraSession::Lacking::Skipped);
    if (!zoom)
        return zoom.failure();
    return ScenePosition{panTilt->pan, panTilt->tilt, *zoom};
}

int32_t clampToInt32(int64_t value) {
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    // 3000000000 becomes 2147483647, where a plain cast would wrap to a negative number.
    return int32_t(value < low ? low : value > high ? high : value);
}

CameraOutcome recallPosition(bridge::CameraSession& camera, const ScenePosition& scene) {
    bridge::CameraSession::Action recall(camera);
    using Lacking = bridge::CameraSession::Lacking;
    if (const auto moved = camera.writePanTiltPosition({scene.pan, scene.tilt}, Lacking::Skipped);
        !moved)
        return moved;
    return camera.writeZoom(clampToInt32(scene.zoom), Lacking::Skipped);
}
