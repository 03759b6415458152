/*
 * Narrows the enumerated cameras to those that can move and picks the one a request goes to.
 * identityOf copies what tells a camera apart into a plain CameraIdentity, and matching, choosing
 * and labelling work on those values without touching a device. chooseCamera builds the identities
 * in the order of its list, so the place chosenIndex returns is valid in both.
 */
#include "camera/CameraChoice.h"

#include "camera/UVCController.h"
#include "camera/camera_access.h"

#include <algorithm>

namespace {

bool offers(const UVCController& camera, const char* name) {
    return !camera.controlIsNotAvailable(name) && camera.controlIsReachable(name);
}

bool isSupported(const UVCController& camera) {
    return camera.vendorId() == kSupportedVendorId && camera.productId() == kSupportedProductId;
}

// One key decides, the first that is set of location ID, serial number and port; a serial number
// that differs is not made good by an equal port. An empty choice matches nothing, not even a
// camera whose port is unknown.
bool matches(const CameraIdentity& camera, const CameraChoice& wanted) {
    if (wanted.locationId)
        return camera.locationId == *wanted.locationId;
    if (!wanted.serial.empty())
        return camera.serial == wanted.serial;
    return !wanted.port.empty() && camera.port == wanted.port;
}

} // namespace

bool canMove(const UVCController& camera) {
    return isSupported(camera) || offers(camera, kPanTiltControl) || offers(camera, kZoomControl);
}

CameraIdentity identityOf(const UVCController& camera) {
    CameraIdentity identity;
    identity.product = camera.deviceName().value_or("");
    identity.vendorId = camera.vendorId();
    identity.productId = camera.productId();
    identity.serial = camera.serialNumber().value_or("");
    identity.port = camera.portPath();
    identity.node = camera.nodePath();
    identity.locationId = camera.locationId();
    identity.supported = isSupported(camera);
    // The supported model counts as having pan-tilt and zoom whatever it offers, but the speed
    // flags below depend on the controls alone.
    identity.panTilt = identity.supported || offers(camera, kPanTiltControl);
    identity.zoom = identity.supported || offers(camera, kZoomControl);
    identity.panTiltSpeed = offers(camera, kPanTiltSpeedControl);
    identity.zoomSpeed = offers(camera, kZoomSpeedControl);
    identity.continuous = identity.panTiltSpeed || identity.zoomSpeed;
    return identity;
}

// With a serial number the port is left out, so the camera is found again on another USB port;
// without one the choice is tied to the port.
CameraChoice choiceOf(const CameraIdentity& camera) {
    if (!camera.serial.empty())
        return {std::nullopt, camera.serial, {}};
    return {std::nullopt, {}, camera.port};
}

CameraList movableCameras(usb::Host& host) {
    return movableCameras(UVCController::uvcControllers(host));
}

CameraList movableCameras(const std::optional<CameraList>& all) {
    CameraList movable;
    if (all)
        for (const auto& camera : *all)
            if (canMove(*camera))
                movable.push_back(camera);
    return movable;
}

std::optional<size_t> chosenIndex(const std::vector<CameraIdentity>& cameras,
                                  const CameraChoice& wanted, bool strict) {
    if (!wanted.empty()) {
        std::optional<size_t> found;
        for (size_t at = 0; at < cameras.size(); ++at)
            if (matches(cameras[at], wanted) && !found)
                found = at;
        // Two cameras with one serial number (cheap ones share theirs): the port decides.
        if (found && !wanted.serial.empty() && !wanted.port.empty())
            for (size_t at = 0; at < cameras.size(); ++at)
                if (matches(cameras[at], wanted) && cameras[at].port == wanted.port)
                    found = at;
        // With strict off and one camera attached, a name that matches nothing falls through to
        // that camera. With two attached, or strict on, the same name gives nothing.
        if (found || strict || cameras.size() != 1)
            return found;
        return 0;
    }
    if (cameras.size() == 1)
        return 0;
    std::optional<size_t> supported;
    // The loop runs to the end so that the last supported camera wins: with supported ones at 0
    // and 2, the answer is 2.
    for (size_t at = 0; at < cameras.size(); ++at)
        if (cameras[at].supported)
            supported = at;
    if (supported)
        return supported;
    return cameras.empty() ? std::nullopt : std::optional<size_t>(0);
}

std::shared_ptr<UVCController> chooseCamera(const CameraList& cameras, const CameraChoice& wanted,
                                            bool strict) {
    std::vector<CameraIdentity> identities;
    for (const auto& camera : cameras)
        identities.push_back(identityOf(*camera));
    const auto at = chosenIndex(identities, wanted, strict);
    return at ? cameras[*at] : nullptr;
}

CameraChoice choiceNamed(const std::vector<CameraIdentity>& cameras, const std::string& name) {
    // An empty name must not match a camera that has no serial number; it ends as an empty choice,
    // for which chosenIndex applies its default.
    for (const CameraIdentity& camera : cameras)
        if (!name.empty() && camera.serial == name)
            return {std::nullopt, name, {}};
    return {std::nullopt, {}, name};
}

std::string cameraLabel(const CameraIdentity& camera, const std::vector<CameraIdentity>& cameras) {
    std::string name = camera.product;
    if (name.empty()) {
        // Each 16-bit ID prints as four hex digits, as in 2574:09c0, so nine characters and the
        // terminator fit.
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04x:%04x", camera.vendorId, camera.productId);
        name = ids;
    }
    // The camera is expected to be in the list itself and counts once, so only a count above 1
    // means another one like it.
    const bool shared =
        std::count_if(cameras.begin(), cameras.end(), [&](const CameraIdentity& other) {
            return other.product == camera.product && other.vendorId == camera.vendorId &&
                   other.productId == camera.productId;
        }) > 1;
    if (!shared)
        return name;
    return name + " (" + (camera.serial.empty() ? camera.port : camera.serial) + ")";
}
