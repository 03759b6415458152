#pragma once

// Which camera: the attached cameras that can move (pan-tilt-abs or zoom-abs, or the
// supported model), what tells them apart (serial number, else USB port path), and the one
// rule that picks the camera a request goes to, for the window and the tool alike.

#include "camera/usb/UsbHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UVCController;

// A camera as the user tells it apart from the others.
struct CameraIdentity {
    std::string product; // the USB product string, empty when the device has none
    uint16_t vendorId = usb::kUnknownId;
    uint16_t productId = usb::kUnknownId;
    std::string serial; // empty when the device has none
    std::string port;   // "1-2.3"; empty when unknown
    std::string node;   // "/dev/video0" over V4L2, empty over libusb
    uint32_t locationId = 0;
    bool panTilt = false, zoom = false;
    bool continuous = false;                      // pan-tilt-rel or zoom-rel offered
    bool panTiltSpeed = false, zoomSpeed = false; // which of them
    bool supported = false;                       // the model the program was made for (2574:09C0)
    bool operator==(const CameraIdentity&) const = default;
};

// The camera asked for: by location ID (the tool's options), by serial number, else by port
// path. Empty: no camera named, the rule's default applies.
struct CameraChoice {
    std::optional<uint32_t> locationId;
    std::string serial;
    std::string port;
    bool empty() const { return !locationId && serial.empty() && port.empty(); }
    bool operator==(const CameraChoice&) const = default;
};

using CameraList = std::vector<std::shared_ptr<UVCController>>;

// Whether the window and the camera commands can drive `camera`: the supported model always
// (it keeps its own behaviour when a control is missing), any other when it offers
// pan-tilt-abs or zoom-abs on a route that reaches them.
bool canMove(const UVCController& camera);
CameraIdentity identityOf(const UVCController& camera);
// What a setting or a scene keeps of the camera: its serial number, else its port path.
CameraChoice choiceOf(const CameraIdentity& camera);

// Every attached camera that can move, in enumeration order; empty when none or the
// enumeration failed.
CameraList movableCameras(usb::Host& host);
// The same of the UVC cameras a caller has already enumerated (nothing: the enumeration
// failed).
CameraList movableCameras(const std::optional<CameraList>& all);

// The rule: a camera named is that camera or none (never another one in its place), except
// that a lone camera serves whatever setting names, so that a room with one camera always
// works; nothing named: the only camera, else the last supported one (as a room with
// several supported ones always had), else the first. `strict`: even a lone camera must be
// the one named (a scene's camera, a camera named on the command line).
std::shared_ptr<UVCController> chooseCamera(const CameraList& cameras, const CameraChoice& wanted,
                                            bool strict);
// The same rule over what was learned of the cameras: the place of the chosen one.
std::optional<size_t> chosenIndex(const std::vector<CameraIdentity>& cameras,
                                  const CameraChoice& wanted, bool strict);

// A camera named by one text that is its serial number or its USB port path (a panel's
// "camera"): by serial when one of `cameras` has that serial, else by port.
CameraChoice choiceNamed(const std::vector<CameraIdentity>& cameras, const std::string& name);

// "PTZ Pro Camera", with its serial number or port where another camera of `cameras` has
// the same product name: what a menu item or the status line calls it.
std::string cameraLabel(const CameraIdentity& camera, const std::vector<CameraIdentity>& cameras);
