/*
 * Finds the chosen camera, remembers it between calls and runs reads and writes on it. Each of
 * these goes through call(), which learns the camera, makes the named control, sends the request
 * and forgets the camera if that fails. What is remembered holds only while the choice, the host's
 * device list stamp and, across calls, the time since the last use allow it. The count of running
 * actions decides when the interface is opened and closed, so it spans several calls within one
 * action.
 */
#include "bridge/CameraSession.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"

#include <cstring>
#include <optional>

namespace bridge {

CameraSession::CameraSession(usb::Host& host, Keeping keeping,
                             std::function<Clock::time_point()> now, CameraChoice choice)
    : host_(host), keeping_(keeping), now_(std::move(now)), choice_(std::move(choice)) {}

CameraSession::~CameraSession() = default;

// The model and the descriptions of the attached cameras stay as they were until the next
// learnFrom() replaces them; the empty camera pointer is what forces that.
void CameraSession::drop() {
    camera_.reset();
    stamp_.clear();
}

// Only stores the choice. The next learnCamera() sees that it differs from the one learned for and
// looks again.
void CameraSession::setChoice(CameraChoice choice, bool strict) {
    choice_ = std::move(choice);
    strict_ = strict;
}

void CameraSession::learnCamera() {
    const bool sameChoice = choice_ == learnedFor_ && strict_ == learnedStrict_;
    // Taken before the cameras are listed: if the list changes meanwhile, the older stamp is
    // stored and the next call learns again.
    const std::string stamp = host_.deviceListStamp();
    // A host that cannot tell a replugged camera from the one learned keeps nothing between
    // the window's calls; a command is over before a user could replug one unnoticed.
    const bool expired =
        keeping_ == Keeping::AcrossCalls && (stamp.empty() || now_() - lastUse_ > kKeptFor);
    if (camera_ && (!sameChoice || stamp != stamp_ || expired))
        drop();
    // With no camera kept, each call searches again, so one plugged in later is found.
    if (!camera_)
        learnFrom(movableCameras(host_), stamp);
}

void CameraSession::learnFrom(const CameraList& cameras, std::string stamp) {
    // Each camera described once; the rule, for the choice and for the default, goes by those.
    attached_.clear();
    for (const auto& camera : cameras)
        attached_.push_back(identityOf(*camera));
    const std::optional<size_t> at = chosenIndex(attached_, choice_, strict_);
    camera_ = at ? cameras[*at] : nullptr;
    used_ = at ? std::optional(attached_[*at]) : std::nullopt;
    // Compares positions in the list, and two empty results count as equal. A choice at index 2
    // with the default at 0 gives false.
    usedIsDefault_ = at == chosenIndex(attached_, {}, false);
    stamp_ = std::move(stamp);
    lastUse_ = now_();
    learnedFor_ = choice_;
    learnedStrict_ = strict_;
    // Replaces the whole model, so the zoom limits of an earlier camera cannot linger; they return
    // when a zoom control is next made.
    model_ = camera_ ? modelOf(*camera_) : CameraModel{};
}

CameraResult<std::shared_ptr<UVCControl>> CameraSession::control(const char* name) {
    // The interface is opened before the control is made, so that its creation and the request
    // share one opening.
    if (camera_ && (actions_ > 0 || holdsInterface_))
        camera_->setIsInterfaceOpen(true);
    auto made = cameraControl(camera_, name);
    if (!camera_)
        return absent();
    // Set before the request runs, and again each time a zoom control is made.
    if (made && std::strcmp(name, kZoomControl) == 0)
        model_.zoomRange = zoomRangeOf(**made);
    return made;
}

CameraFailure CameraSession::absent() const {
    CameraFailure failure;
    // The serial names the missing camera first, then the port; the location is turned into a port
    // path only when both are empty. With no choice made, no camera is named.
    if (!choice_.empty())
        failure.absentCamera = !choice_.serial.empty() ? choice_.serial : choice_.port;
    if (failure.absentCamera.empty() && choice_.locationId)
        failure.absentCamera = usb::portPathOf(*choice_.locationId);
    return failure;
}

// A control the camera does not offer yields `skipped` under Lacking::Skipped; otherwise its
// creation is tried and may fail. With no camera at all the call fails either way, because
// offers() is asked only when there is one.
template <typename Request, typename Result>
Result CameraSession::call(const char* name, Request request, Lacking lacking, Result skipped) {
    // The tool's call on its own is one access: the interface open around its control's
    // creation and its request.
    std::optional<Action> alone;
    if (keeping_ == Keeping::ForCommand && actions_ == 0)
        alone.emplace(*this);
    learnCamera();
    if (camera_ && !offers(name) && lacking == Lacking::Skipped)
        return skipped;
    auto made = control(name);
    Result result = made ? request(**made) : Result(made.failure());
    // Counted from the end of the request, so a slow one does not use up the time the camera is
    // kept.
    lastUse_ = now_();
    // The failure may mean the camera is gone, so the next call starts from a new search.
    if (!result)
        drop();
    return result;
}

bool CameraSession::offers(const char* name) const {
    if (std::strcmp(name, kPanTiltControl) == 0)
        return model_.panTilt;
    if (std::strcmp(name, kZoomControl) == 0)
        return model_.zoom;
    if (std::strcmp(name, kPanTiltSpeedControl) == 0)
        return model_.panTiltSpeed;
    // Any name not matched above is taken for the zoom speed control; a new control needs its own
    // branch.
    return model_.zoomSpeed;
}

// The reference is to the session's own model, which a later call may overwrite; copy it to keep
// it. Without a camera it holds the defaults.
const CameraModel& CameraSession::learnModel() {
    learnCamera();
    return model_;
}

// Only the outermost action closes the interface, and not while the session holds it. A camera
// dropped midway leaves nothing to close.
void CameraSession::endAction() {
    if (--actions_ == 0 && camera_ && !holdsInterface_)
        camera_->setIsInterfaceOpen(false);
}

std::optional<CameraSession::Clock::time_point> CameraSession::keptUntil() const {
    if (!camera_ || keeping_ != Keeping::AcrossCalls)
        return std::nullopt;
    return lastUse_ + kKeptFor;
}

// Leaves the camera alone during an action. Exactly at the limit it is still kept, as in
// learnCamera().
void CameraSession::forgetIfUnused() {
    const auto until = keptUntil();
    if (until && actions_ == 0 && now_() > *until)
        drop();
}

// A skipped read succeeds with 0, 0, which the caller cannot tell from a camera really there.
CameraResult<PanTilt> CameraSession::readPanTilt(Lacking lacking) {
    return call(
        kPanTiltControl, [](UVCControl& control) { return ::readPanTilt(control); }, lacking,
        CameraResult<PanTilt>(PanTilt{}));
}

CameraOutcome CameraSession::writePanTilt(PanTilt position) {
    return call(
        kPanTiltControl,
        [position](UVCControl& control) { return ::writePanTilt(control, position); },
        Lacking::Fails, CameraOutcome(Done{}));
}

CameraOutcome CameraSession::writePanTiltPosition(PanTiltPosition position, Lacking lacking) {
    // The model is the one of the camera this call found, known once the control is made.
    return call(
        kPanTiltControl,
        [this, position](UVCControl& control) {
            return ::writePanTilt(control, cameraUnitsOf(model_, position));
        },
        lacking, CameraOutcome(Done{}));
}

CameraResult<int64_t> CameraSession::readZoom(Lacking lacking) {
    return call(
        kZoomControl, [](UVCControl& control) { return ::readZoom(control); }, lacking,
        CameraResult<int64_t>(int64_t(0)));
}

// When skipped, reports success with nothing sent.
CameraOutcome CameraSession::writeZoom(int32_t zoom, Lacking lacking) {
    return call(
        kZoomControl, [zoom](UVCControl& control) { return ::writeZoom(control, zoom); }, lacking,
        CameraOutcome(Done{}));
}

} // namespace bridge

namespace bridge {

CameraOutcome CameraSession::writeSpeed(SpeedAxis axis, double fraction) {
    const bool zoom = axis == SpeedAxis::Zoom;
    return call(
        zoom ? kZoomSpeedControl : kPanTiltSpeedControl,
        [axis, fraction](UVCControl& control) {
            // The range comes from the control made in this very call, so the fraction is scaled
            // to the camera that receives it.
            const int32_t units = speedUnitsOf(speedRangeOf(control, axis), fraction);
            if (axis == SpeedAxis::Zoom)
                return ::writeZoomSpeed(control, units);
            // Pan and tilt share one control, so the axis not asked for is written as 0: starting
            // a pan ends a running tilt.
            return ::writePanTiltSpeed(control, axis == SpeedAxis::Pan ? PanTiltSpeed{units, 0}
                                                                       : PanTiltSpeed{0, units});
        },
        Lacking::Fails, CameraOutcome(Done{}));
}

CameraResult<PanTiltSpeed> CameraSession::readPanTiltSpeed(Lacking lacking) {
    return call(
        kPanTiltSpeedControl, [](UVCControl& control) { return ::readPanTiltSpeed(control); },
        lacking, CameraResult<PanTiltSpeed>(PanTiltSpeed{}));
}

CameraResult<int32_t> CameraSession::readZoomSpeed(Lacking lacking) {
    return call(
        kZoomSpeedControl, [](UVCControl& control) { return ::readZoomSpeed(control); }, lacking,
        CameraResult<int32_t>(0));
}

// Pan and Tilt pick the same control and the axis goes no further, so stopping either sends the
// same request.
CameraOutcome CameraSession::writeStop(SpeedAxis axis, Lacking lacking) {
    return call(
        axis == SpeedAxis::Zoom ? kZoomSpeedControl : kPanTiltSpeedControl,
        [](UVCControl& control) { return ::writeStop(control); }, lacking, CameraOutcome(Done{}));
}

} // namespace bridge
