#pragma once

// The camera access functions: the supported model (2574:09C0) found on a host, and its
// pan-tilt and zoom read and written. The typed forms work on a control that a caller (the
// camera session) has made and keeps; the text forms are one access each, finding the camera
// and making its control afresh and letting everything go on return.

#include "camera/CameraResult.h"
#include "camera/usb/UsbHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

constexpr uint16_t kSupportedVendorId = 0x2574;
constexpr uint16_t kSupportedProductId = 0x09C0;
// The text forms' answer when the camera is there but its control is unusable or the read
// failed.
constexpr const char* kCameraReadFailed = "AAAAAAAAA";
constexpr const char* kPanTiltControl = "pan-tilt-abs";
constexpr const char* kZoomControl = "zoom-abs";
// The relative controls of continuous moves: a signed speed per axis, 0 stops.
constexpr const char* kPanTiltSpeedControl = "pan-tilt-rel";
constexpr const char* kZoomSpeedControl = "zoom-rel";

class UVCControl;
class UVCController;

// Absolute pan and tilt in the camera's own units (arc seconds).
struct PanTilt {
    int32_t pan = 0;
    int32_t tilt = 0;
    bool operator==(const PanTilt&) const = default;
};

// The last supported camera of `host` in enumeration order (several attached cameras are
// told apart only by the order the bus lists them in), or nullptr.
std::shared_ptr<UVCController> supportedCamera(usb::Host& host);

// The control `name` of `camera`; a camera that lacks it fails with the line
// "ERROR:  invalid control name: NAME" on stderr, no camera, or one that did not answer on
// the way, fails with nothing printed.
CameraResult<std::shared_ptr<UVCControl>>
cameraControl(const std::shared_ptr<UVCController>& camera, const char* name);

// GET_CUR or SET_CUR on a control made that way. A failed request says so on stderr
// ("ERROR:  unable to read value of control: NAME", "ERROR:  unable to write new value to
// control NAME"). A write puts each number on the control's step, then the scanner's limits
// (range and step) apply, so a step past the end stops at the end.
CameraResult<PanTilt> readPanTilt(UVCControl& panTilt);
CameraOutcome writePanTilt(UVCControl& panTilt, PanTilt position);
CameraResult<int64_t> readZoom(UVCControl& zoom);
CameraOutcome writeZoom(UVCControl& zoom, int32_t value);

// Continuous moves, in the camera's speed units: the sign is the direction, 0 stops. A write
// puts the numbers as they are (the caller keeps them within speedRangeOf); the other
// fields (zoom's digital zoom) are 0.
struct PanTiltSpeed {
    int32_t pan = 0;
    int32_t tilt = 0;
    bool operator==(const PanTiltSpeed&) const = default;
};
CameraResult<PanTiltSpeed> readPanTiltSpeed(UVCControl& panTiltSpeed);
CameraOutcome writePanTiltSpeed(UVCControl& panTiltSpeed, PanTiltSpeed speed);
CameraResult<int32_t> readZoomSpeed(UVCControl& zoomSpeed);
CameraOutcome writeZoomSpeed(UVCControl& zoomSpeed, int32_t speed);

// The slowest and fastest speed of one axis of a relative control (GET_MIN and GET_MAX of
// its speed field) and its step; at least 1 each, whatever the camera reported.
struct SpeedRange {
    int64_t minimum = 1, maximum = 1, resolution = 1;
    bool operator==(const SpeedRange&) const = default;
};
enum class SpeedAxis { Pan, Tilt, Zoom };
SpeedRange speedRangeOf(const UVCControl& speedControl, SpeedAxis axis);

// Whether the control `name` is a relative one, whose every non-zero value sets the camera
// moving: resetting it writes 0 (stop), never the default the camera reports.
bool isSpeedControl(const std::string& name);
// The stop of a relative control: its value with every field 0, sent.
CameraOutcome writeStop(UVCControl& speedControl);

// For whoever tells the user of a failure: what they can do about a failure on the way to
// the camera (unplugged, no answer, no right), once on stderr as "ERROR:  camera: ...";
// nothing for the other failures, whose request already said why.
void printCameraFailure(const CameraFailure& failure);

// The text forms: "P,T" in camera units, the sentinel, or nothing when no supported camera
// is attached; the zoom number likewise; the writes give 1 on success and 0 on failure.
std::optional<std::string> getPanTiltPosition(usb::Host& host);
int32_t setPanTiltPosition(usb::Host& host, int32_t pan, int32_t tilt);
std::optional<std::string> getZoomPosition(usb::Host& host);
int32_t setZoomPosition(usb::Host& host, int32_t zoom);
