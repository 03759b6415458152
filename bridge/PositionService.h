#pragma once

// Where the camera points, in position units (about one degree): the camera's pan-tilt
// read and written through a session, converted by the camera's model (the supported
// camera with the fixed constants below, any other in degrees). Zoom has one scale, the
// camera's own. Every call gives back its value or the camera failure.

#include "bridge/CameraSession.h"
#include "camera/CameraResult.h"

#include <cstdint>

extern const int64_t PanStep;
extern const int64_t TiltStep;
extern const double windowsMinPan;
extern const double windowsMaxPan;
extern const double minPan;
extern const double maxPan;
extern const int64_t AvanceRapidoPan;
extern const int64_t AvanceRapidoTilt;
extern const int64_t AvanceRapidoZoom;

// Where a scene sends the camera: pan and tilt in position units, zoom in the camera's.
struct ScenePosition {
    int64_t pan = 0;
    int64_t tilt = 0;
    int64_t zoom = 0;
    bool operator==(const ScenePosition&) const = default;
};

// Camera units to position units, in PanStep steps.
double ConvertPan_MacToWin(double PanValue);
// Camera units to position units in TiltStep steps: the exact inverse of a tilt write.
double ConvertTilt_MacToWin(double TiltValue);
// Position units to camera units for one axis, truncated toward zero and kept inside the
// signed 32-bit range the camera takes.
int32_t positionToCamera(int64_t position, int64_t step);
// Pan and tilt in position units, rounded half away from zero.
PanTiltPosition positionOf(PanTilt camera);

CameraResult<PanTiltPosition> Norq_GetPanTiltPosition(bridge::CameraSession& camera);
CameraResult<int64_t> Norq_GetZoomPosition(bridge::CameraSession& camera);
// Pan and tilt in one write; nothing is read back.
CameraOutcome Norq_SetPanTiltPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt);
// Pan and tilt, then zoom, in one action.
CameraResult<ScenePosition> readScenePosition(bridge::CameraSession& camera);

// A zoom or other camera number made to fit the signed 32-bit argument of the camera.
int32_t clampToInt32(int64_t value);

// Drives the camera to a stored scene: pan and tilt in one write, then zoom (clamped to the
// signed 32-bit range the camera takes), in one action; the zoom is not sent when pan and
// tilt failed.
CameraOutcome recallPosition(bridge::CameraSession& camera, const ScenePosition& scene);
