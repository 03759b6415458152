/*
 * Pan-tilt and zoom reads and writes either go straight to the free functions, in per-call mode,
 * or run on a camera kept between calls. In the kept mode control() reuses or looks up the camera,
 * the request runs on the control it returns, and finish() must follow to record the time and drop
 * the camera after a failure.
 */
#include "bridge/CameraSession.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/camera_access.h"
#include "camera/usb/SystemHost.h"

namespace bridge {
namespace {

constexpr const char* kPanTilt = "pan-tilt-abs";
constexpr const char* kZoom = "zoom-abs";

} // namespace

CameraSession::CameraSession(Keeping keeping, std::function<Clock::time_point()> now)
    : keeping_(keeping), now_(std::move(now)) {}

CameraSession::~CameraSession() = default;

void CameraSession::drop() {
    camera_.reset();
    stamp_.clear();
}

std::shared_ptr<UVCControl> CameraSession::control(const char* name) {
    // Taken before the lookup, so a device change during the lookup shows as a different stamp on
    // the next call.
    const std::string stamp = usb::systemHost().deviceListStamp();
    // A host that cannot tell a replugged camera from the one learned keeps nothing.
    if (camera_ && (stamp.empty() || stamp != stamp_ || now_() - lastUse_ > kKeptFor))
        drop();
    if (!camera_) {
        camera_ = supportedCamera();
        stamp_ = stamp;
    }
    // Repeated on each call, because a camera just looked up in the middle of an action has not
    // been told yet.
    if (camera_ && actions_ > 0)
        camera_->setIsInterfaceOpen(true);
    return controlForCall(camera_, name);
}

void CameraSession::finish(bool succeeded) {
    lastUse_ = now_();
    if (!succeeded)
        drop();
}

void CameraSession::endAction() {
    // Actions can overlap: going from 2 to 1 leaves the interface open, and only 1 to 0 closes it.
    if (--actions_ == 0 && camera_)
        camera_->setIsInterfaceOpen(false);
}

std::optional<std::string> CameraSession::getPanTiltPosition() {
    if (keeping_ == Keeping::PerCall)
        return ::getPanTiltPosition();
    auto panTilt = control(kPanTilt);
    // Stays empty when there is no camera; a camera without the control reads as failed. This is
    // settled before finish(), which may clear camera_.
    std::optional<std::string> read;
    if (panTilt)
        read = ::getPanTiltPosition(*panTilt);
    else if (camera_)
        read = kCameraReadFailed;
    finish(read && *read != kCameraReadFailed);
    return read;
}

int32_t CameraSession::setPanTiltPosition(int32_t pan, int32_t tilt) {
    if (keeping_ == Keeping::PerCall)
        return ::setPanTiltPosition(pan, tilt);
    auto panTilt = control(kPanTilt);
    // A missing control gives 0, which finish() treats as a failure, so the next call looks the
    // camera up again.
    const int32_t done = panTilt ? ::setPanTiltPosition(*panTilt, pan, tilt) : 0;
    finish(done == 1);
    return done;
}

std::optional<std::string> CameraSession::getZoomPosition() {
    if (keeping_ == Keeping::PerCall)
        return ::getZoomPosition();
    auto zoom = control(kZoom);
    std::optional<std::string> read;
    if (zoom)
        read = ::getZoomPosition(*zoom);
    else if (camera_)
        read = kCameraReadFailed;
    finish(read && *read != kCameraReadFailed);
    return read;
}

int32_t CameraSession::setZoomPosition(int32_t zoom) {
    if (keeping_ == Keeping::PerCall)
        return ::setZoomPosition(zoom);
    // The local variable hides the method's name, hence this->.
    auto control = this->control(kZoom);
    const int32_t done = control ? ::setZoomPosition(*control, zoom) : 0;
    finish(done == 1);
    return done;
}

} // namespace bridge
