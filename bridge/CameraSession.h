#pragma once

// The camera as its user (the window's camera thread, one command of the tool) holds it:
// the camera chosen on the host it was given (camera/CameraChoice's rule), its model, and
// with it its pan-tilt and zoom controls (info, range, step and default read once), kept from
// one call to the next, so that a click costs GET_CUR and SET_CUR only. What is kept is
// dropped at the first failure and when the host's device list changes (a camera plugged,
// unplugged or replugged), and learned afresh by the next call; the window's session drops it
// after two seconds without use as well, the tool's (one process per command) keeps it for
// the command.
//
// A plain object that one thread at a time owns and uses; nothing in it is shared or locked.

#include "bridge/CameraModel.h"
#include "camera/CameraChoice.h"
#include "camera/camera_access.h"
#include "camera/usb/UsbHost.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bridge {

class CameraSession {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kKeptFor = std::chrono::seconds(2);

    // AcrossCalls: the window's, forgotten after kKeptFor unused. ForCommand: the tool's, for
    // the session's life, and each call outside an action is an action of its own.
    enum class Keeping { AcrossCalls, ForCommand };

    // `now` is the clock the two seconds are measured on; `choice` as setChoice's, lenient.
    explicit CameraSession(usb::Host& host, Keeping keeping = Keeping::AcrossCalls,
                           std::function<Clock::time_point()> now = Clock::now,
                           CameraChoice choice = {});
    ~CameraSession();
    CameraSession(const CameraSession&) = delete;
    CameraSession& operator=(const CameraSession&) = delete;

    usb::Host& host() const { return host_; }

    // Which camera the calls go to; `strict`: that camera or none, even when it is the only
    // one attached. What was kept of another camera is let go at the next call.
    void setChoice(CameraChoice choice, bool strict = false);
    const CameraChoice& choice() const { return choice_; }
    bool strictChoice() const { return strict_; }

    // For a recall or a reading of the whole position: an axis the camera does not offer
    // is left alone (read as 0) without a request, instead of failing.
    enum class Lacking { Fails, Skipped };

    // The camera access's typed calls, through the kept controls; the same requests and lines.
    CameraResult<PanTilt> readPanTilt(Lacking lacking = Lacking::Fails);
    CameraOutcome writePanTilt(PanTilt position);
    // Pan and tilt in position units, converted by the model of the camera it goes to.
    CameraOutcome writePanTiltPosition(PanTiltPosition position, Lacking lacking = Lacking::Fails);
    CameraResult<int64_t> readZoom(Lacking lacking = Lacking::Fails);
    CameraOutcome writeZoom(int32_t zoom, Lacking lacking = Lacking::Fails);

    // Continuous moves through the relative controls: `fraction` (−1 to 1) of the axis's
    // speed range (bridge/ContinuousMoves' speedUnitsOf); the other axis of the control is 0.
    CameraOutcome writeSpeed(SpeedAxis axis, double fraction);
    CameraResult<PanTiltSpeed> readPanTiltSpeed(Lacking lacking = Lacking::Fails);
    CameraResult<int32_t> readZoomSpeed(Lacking lacking = Lacking::Fails);
    // 0 on the relative control of `axis` (pan and tilt share theirs).
    CameraOutcome writeStop(SpeedAxis axis, Lacking lacking = Lacking::Fails);

    // The model of the camera the next call goes to, learned now without a request.
    const CameraModel& learnModel();
    // Learns the camera now from `cameras`, the host's movable cameras as the caller has just
    // listed them, with `stamp` the host's deviceListStamp() read before it listed them: the
    // next call uses them instead of listing the cameras again.
    void learnFrom(const CameraList& cameras, std::string stamp);

    // The model of the camera the last call went to (and the zoom range once zoom was used).
    const CameraModel& model() const { return model_; }
    // When the camera was last learned: the cameras that could move, and the one chosen
    // (nothing when none was), and whether the rule would have chosen it with nothing named.
    const std::vector<CameraIdentity>& attached() const { return attached_; }
    const std::optional<CameraIdentity>& used() const { return used_; }
    bool usedIsDefault() const { return usedIsDefault_; }

    // One user action (a click, a recall): the camera's interface is opened (over libusb one
    // claim, over V4L2 one open of the node) at its first request and closed at the end of
    // the action, not around every request.
    class Action {
    public:
        explicit Action(CameraSession& session) : session_(session) { ++session_.actions_; }
        ~Action() { session_.endAction(); }
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        CameraSession& session_;
    };

    // Keeps the interface open from one action to the next while the camera is kept, instead
    // of closing it at the end of each (over libusb the claim stays, with no driver detached
    // and reattached per click). Only for a caller that lets it go: it calls forgetIfUnused()
    // at keptUntil().
    void setHoldsInterface(bool holds) { holdsInterface_ = holds; }
    // When the window's session forgets what it keeps unless it is used again; nothing when
    // nothing is kept or the session keeps it for a command.
    std::optional<Clock::time_point> keptUntil() const;
    // Forgets the kept camera, closing its interface, once it has been unused for kKeptFor.
    void forgetIfUnused();

    // Forgets the kept camera; the next call learns it afresh.
    void drop();
    bool keepsCamera() const { return camera_ != nullptr; }

private:
    // The camera the calls go to: the kept one, or learned afresh when nothing usable is
    // kept.
    void learnCamera();
    // The control `name` of the learned camera.
    CameraResult<std::shared_ptr<UVCControl>> control(const char* name);
    // Runs `request` on the control `name` and lets its outcome decide what may stay kept;
    // `skipped` is the answer when the camera lacks the control and `lacking` allows it.
    template <typename Request, typename Result>
    Result call(const char* name, Request request, Lacking lacking, Result skipped);
    CameraFailure absent() const;
    bool offers(const char* name) const;
    void endAction();

    usb::Host& host_;
    Keeping keeping_;
    std::function<Clock::time_point()> now_;
    std::shared_ptr<UVCController> camera_;
    std::string stamp_; // the host's device list when the camera was learned
    CameraChoice choice_;
    bool strict_ = false;
    CameraChoice learnedFor_; // the choice the kept camera was learned for
    bool learnedStrict_ = false;
    CameraModel model_;
    std::vector<CameraIdentity> attached_;
    std::optional<CameraIdentity> used_;
    bool usedIsDefault_ = true;
    Clock::time_point lastUse_{};
    int actions_ = 0;
    bool holdsInterface_ = false;
};

// Runs `request` on the camera `named` and no other, then gives the session back its own
// choice: a scene's or a panel's camera, whichever the window uses. Empty: the session's own.
template <typename Request>
auto onNamedCamera(CameraSession& session, const CameraChoice& named, Request request) {
    if (named.empty())
        return request(session);
    const CameraChoice own = session.choice();
    const bool ownStrict = session.strictChoice();
    session.setChoice(named, true);
    auto result = request(session);
    session.setChoice(own, ownStrict);
    return result;
}

} // namespace bridge
