#pragma once

// Where the camera points, in position units (about one degree), and the one reaction to
// a camera that cannot be reached: an alert, then the end of the process.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bridge {
class CameraSession;
}

using PositionDictionary = std::map<std::string, int64_t>;

extern const int64_t PanStep;
extern const int64_t TiltStep;
extern const double windowsMinPan;
extern const double windowsMaxPan;
extern const double minPan;
extern const double maxPan;
extern const int64_t AvanceRapidoPan;
extern const int64_t AvanceRapidoTilt;
extern const int64_t AvanceRapidoZoom;

// Camera units to position units, in PanStep steps.
double ConvertPan_MacToWin(double PanValue);
// Camera units to position units in TiltStep steps: the exact inverse of a tilt write.
double ConvertTilt_MacToWin(double TiltValue);
// Position units to camera units for one axis, truncated toward zero and kept inside the
// signed 32-bit range the camera access takes.
int32_t positionToCamera(int64_t position, int64_t step);

// {"Pan_Value", "Tilt_Value"}; ends the process through CameraErrorDialog when the camera
// cannot be read. Without a session each call finds the camera afresh.
PositionDictionary Norq_GetPanTiltPosition(bridge::CameraSession& camera);
PositionDictionary Norq_GetPanTiltPosition();
// {"Zoom_Value"}; likewise.
PositionDictionary Norq_GetZoomPosition(bridge::CameraSession& camera);
PositionDictionary Norq_GetZoomPosition();
void Norq_SetPanTiltPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt);
void Norq_SetPanTiltPosition(int64_t Pan, int64_t Tilt);

[[noreturn]] void CameraErrorDialog();
// The alert and the end of the process, without the stderr line: for a failure that was met
// on another thread and already printed there.
[[noreturn]] void showCameraErrorAlert();
// The same alert, saying the application stays open, and nothing after it: the window then
// waits for the camera.
void showCameraLostAlert();

namespace bridge {

// What CameraErrorDialog throws on a thread that shows no alerts itself (the window's camera
// thread): the failure travels to the thread that does.
struct CameraUnreachable {};

// While one is alive on a thread, CameraErrorDialog there throws CameraUnreachable.
class ScopedUnreachableThrows {
public:
    ScopedUnreachableThrows();
    ~ScopedUnreachableThrows();
    ScopedUnreachableThrows(const ScopedUnreachableThrows&) = delete;
    ScopedUnreachableThrows& operator=(const ScopedUnreachableThrows&) = delete;
};

} // namespace bridge

// The numbers of a camera reading ("P,T" or "Z"), or nothing when a piece is not a
// decimal integer or fewer than `count` pieces are there.
std::optional<std::vector<int64_t>> readNumbers(const std::string& text, size_t count);

// A zoom or other camera number made to fit the signed 32-bit argument of the camera access.
int32_t clampToInt32(int64_t value);

// Drives the camera to a stored scene: pan and tilt in one write, then zoom (clamped to
// the signed 32-bit range the camera takes); ends through CameraErrorDialog on failure.
void recallPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt, int64_t Zoom);
void recallPosition(int64_t Pan, int64_t Tilt, int64_t Zoom);
