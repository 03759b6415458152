#include "bridge/CameraSession.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"

namespace bridge {

CameraSession::CameraSession(usb::Host& host, Keeping keeping,
                             std::function<Clock::time_point()> now)
    : host_(host), keeping_(keeping), now_(std::move(now)) {}

CameraSession::~CameraSession() = default;

void CameraSession::drop() {
    camera_.reset();
    stamp_.clear();
}

CameraResult<std::shared_ptr<UVCControl>> CameraSession::control(const char* name) {
    if (keeping_ == Keeping::PerCall) {
        camera_ = supportedCamera(host_);
        if (camera_)
            camera_->setIsInterfaceOpen(true);
        return cameraControl(camera_, name);
    }
    const std::string stamp = host_.deviceListStamp();
    // A host that cannot tell a replugged camera from the one learned keeps nothing.
    if (camera_ && (stamp.empty() || stamp != stamp_ || now_() - lastUse_ > kKeptFor))
        drop();
    if (!camera_) {
        camera_ = supportedCamera(host_);
        stamp_ = stamp;
    }
    if (camera_ && actions_ > 0)
        camera_->setIsInterfaceOpen(true);
    return cameraControl(camera_, name);
}

template <typename Request> auto CameraSession::call(const char* name, Request request) {
    auto made = control(name);
    using Result = decltype(request(**made));
    Result result = made ? request(**made) : Result(made.failure());
    if (keeping_ == Keeping::PerCall) {
        // One access: opened around its control's creation and its one request.
        if (camera_)
            camera_->setIsInterfaceOpen(false);
        camera_.reset();
        return result;
    }
    lastUse_ = now_();
    if (!result)
        drop();
    return result;
}

void CameraSession::endAction() {
    if (--actions_ == 0 && camera_ && keeping_ == Keeping::AcrossCalls)
        camera_->setIsInterfaceOpen(false);
}

CameraResult<PanTilt> CameraSession::readPanTilt() {
    return call(kPanTiltControl, [](UVCControl& control) { return ::readPanTilt(control); });
}

CameraOutcome CameraSession::writePanTilt(PanTilt position) {
    return call(kPanTiltControl,
                [position](UVCControl& control) { return ::writePanTilt(control, position); });
}

CameraResult<int64_t> CameraSession::readZoom() {
    return call(kZoomControl, [](UVCControl& control) { return ::readZoom(control); });
}

CameraOutcome CameraSession::writeZoom(int32_t zoom) {
    return call(kZoomControl, [zoom](UVCControl& control) { return ::writeZoom(control, zoom); });
}

} // namespace bridge
