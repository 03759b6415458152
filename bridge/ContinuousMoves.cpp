/*
 * Runs moves at a steady speed through a session's relative controls. The camera's model decides
 * whether it can take part, and startContinuous answers false for one that cannot, so its caller
 * can move it another way. stopContinuous needs no axis because it covers both relative controls,
 * and stopIfLeftMoving reads both speeds before it calls it.
 */
#include "bridge/ContinuousMoves.h"

#include "bridge/CameraSession.h"

namespace bridge {

std::optional<SpeedAxis> speedAxisNamed(std::string_view name) {
    if (name == "pan")
        return SpeedAxis::Pan;
    if (name == "tilt")
        return SpeedAxis::Tilt;
    if (name == "zoom")
        return SpeedAxis::Zoom;
    return std::nullopt;
}

const char* speedControlOf(SpeedAxis axis) {
    return axis == SpeedAxis::Zoom ? kZoomSpeedControl : kPanTiltSpeedControl;
}

bool offersContinuous(const CameraModel& model, SpeedAxis axis) {
    return axis == SpeedAxis::Zoom ? model.zoomSpeed : model.panTiltSpeed;
}

CameraResult<bool> startContinuous(CameraSession& camera, SpeedAxis axis, double fraction) {
    if (!offersContinuous(camera.learnModel(), axis))
        return false;
    const CameraOutcome written = camera.writeSpeed(axis, fraction);
    if (!written)
        return written.failure();
    return true;
}

CameraOutcome stopContinuous(CameraSession& camera) {
    CameraSession::Action stop(camera);
    const CameraOutcome panTilt = camera.writeStop(SpeedAxis::Pan, CameraSession::Lacking::Skipped);
    // The zoom is stopped even when the pan-tilt stop failed: each may be moving.
    const CameraOutcome zoom = camera.writeStop(SpeedAxis::Zoom, CameraSession::Lacking::Skipped);
    // When both stops fail, the pan-tilt failure is the one reported.
    return !panTilt ? panTilt : zoom;
}

CameraResult<bool> stopIfLeftMoving(CameraSession& camera) {
    // The session counts its actions, so the one stopContinuous opens nests inside this one.
    CameraSession::Action check(camera);
    const auto panTilt = camera.readPanTiltSpeed(CameraSession::Lacking::Skipped);
    if (!panTilt)
        return panTilt.failure();
    const auto zoom = camera.readZoomSpeed(CameraSession::Lacking::Skipped);
    if (!zoom)
        return zoom.failure();
    // A relative control the camera lacks was read as 0 and so counts as still.
    if (*panTilt == PanTiltSpeed{} && *zoom == 0)
        return false;
    const CameraOutcome stopped = stopContinuous(camera);
    if (!stopped)
        return stopped.failure();
    return true;
}

} // namespace bridge
