#pragma once

// The application's only way to the camera: plain functions that address the supported
// model (2574:09C0), each enumerating the bus afresh and letting everything go on return.

#include "camera/usb/UsbStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

constexpr uint16_t kSupportedVendorId = 0x2574;
constexpr uint16_t kSupportedProductId = 0x09C0;
// Returned when the camera is there but its control is unusable or its read failed.
constexpr const char* kCameraReadFailed = "AAAAAAAAA";

class UVCControl;
class UVCController;

// Why the last of the functions below that failed did: no supported camera, or the failure
// of the camera's last request (status Ok when the camera lacks the control or the value did
// not scan). For a caller that explains failures (the command-line tool); the functions
// themselves print only their own lines.
struct CameraAccessFailure {
    bool cameraFound = false;
    usb::Failure request;
};
const CameraAccessFailure& lastCameraAccessFailure();

// The last supported camera in enumeration order (several attached cameras are told apart
// only by the order the bus lists them in), or nothing.
std::shared_ptr<UVCController> supportedCamera();

// "P,T" in camera units, the sentinel, or nothing when no supported camera is attached.
std::optional<std::string> getPanTiltPosition();
// 1 on success, 0 on failure.
int32_t setPanTiltPosition(int32_t pan, int32_t tilt);
// The zoom number, the sentinel, or nothing.
std::optional<std::string> getZoomPosition();
int32_t setZoomPosition(int32_t zoom);
// For a caller that keeps the camera and its controls between calls: the control `name` of
// `camera` (nullptr when there is no camera, or it lacks the control, with the same line on
// stderr as above), starting the failure record of one call.
std::shared_ptr<UVCControl> controlForCall(const std::shared_ptr<UVCController>& camera,
                                           const char* name);
// The functions above on a control found that way: the same requests (GET_CUR or SET_CUR
// only), results and lines.
std::optional<std::string> getPanTiltPosition(UVCControl& panTilt);
int32_t setPanTiltPosition(UVCControl& panTilt, int32_t pan, int32_t tilt);
std::optional<std::string> getZoomPosition(UVCControl& zoom);
int32_t setZoomPosition(UVCControl& zoom, int32_t value);

// "minPan,maxPan,stepPan,defPan,minTilt,maxTilt,stepTilt,defTilt", or nothing.
std::optional<std::string> getPanTiltData();
// "min,max,step,default", or nothing.
std::optional<std::string> getZoomData();
