#pragma once

// The window's way to the camera: the supported camera's controller, and with it its
// pan-tilt and zoom controls (info, range, step and default read once), kept from one call
// to the next, so that a click costs GET_CUR and SET_CUR only. What is kept is dropped at
// the first failure, when the host's device list changes (a camera plugged, unplugged or
// replugged) and after two seconds without use, and learned afresh by the next call.
//
// Or, for the command-line tool (one process per command), nothing kept: every call finds the
// camera and makes its control afresh, as the camera access functions do.
//
// A plain object that one thread owns and uses; nothing in it is shared or locked.

#include "camera/usb/UsbHost.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class UVCControl;
class UVCController;

namespace bridge {

class CameraSession {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kKeptFor = std::chrono::seconds(2);

    enum class Keeping { AcrossCalls, PerCall };

    // `now` is the clock the two seconds are measured on.
    explicit CameraSession(Keeping keeping = Keeping::AcrossCalls,
                           std::function<Clock::time_point()> now = Clock::now);
    // Nothing kept: what a call without a session of its own uses.
    static CameraSession perCall() { return CameraSession(Keeping::PerCall); }
    ~CameraSession();
    CameraSession(const CameraSession&) = delete;
    CameraSession& operator=(const CameraSession&) = delete;

    // The camera access functions' results, texts and lines, through the kept controls.
    std::optional<std::string> getPanTiltPosition();
    int32_t setPanTiltPosition(int32_t pan, int32_t tilt);
    std::optional<std::string> getZoomPosition();
    int32_t setZoomPosition(int32_t zoom);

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

    // Forgets the kept camera; the next call learns it afresh.
    void drop();
    bool keepsCamera() const { return camera_ != nullptr; }

private:
    // The kept control `name`, learning the camera first when nothing usable is kept;
    // nullptr when there is no camera or it lacks the control (the call's line printed).
    std::shared_ptr<UVCControl> control(const char* name);
    // After a call: its outcome decides whether what is kept may stay.
    void finish(bool succeeded);
    void endAction();

    Keeping keeping_;
    std::function<Clock::time_point()> now_;
    std::shared_ptr<UVCController> camera_;
    std::string stamp_; // the host's device list when the camera was learned
    Clock::time_point lastUse_{};
    int actions_ = 0;
};

} // namespace bridge
