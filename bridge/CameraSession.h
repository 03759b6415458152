#pragma once

// The camera as its user (the window's camera thread, one command of the tool) holds it:
// the supported camera found on the host it was given, and with it its pan-tilt and zoom
// controls (info, range, step and default read once), kept from one call to the next, so
// that a click costs GET_CUR and SET_CUR only. What is kept is dropped at the first failure,
// when the host's device list changes (a camera plugged, unplugged or replugged) and after
// two seconds without use, and learned afresh by the next call.
//
// Or, for the command-line tool (one process per command), nothing kept: every call finds the
// camera and makes its control afresh, as the text forms of the camera access do.
//
// A plain object that one thread owns and uses; nothing in it is shared or locked.

#include "camera/camera_access.h"
#include "camera/usb/UsbHost.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace bridge {

class CameraSession {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kKeptFor = std::chrono::seconds(2);

    enum class Keeping { AcrossCalls, PerCall };

    // `now` is the clock the two seconds are measured on.
    explicit CameraSession(usb::Host& host, Keeping keeping = Keeping::AcrossCalls,
                           std::function<Clock::time_point()> now = Clock::now);
    ~CameraSession();
    CameraSession(const CameraSession&) = delete;
    CameraSession& operator=(const CameraSession&) = delete;

    usb::Host& host() const { return host_; }

    // The camera access's typed calls, through the kept controls; the same requests and lines.
    CameraResult<PanTilt> readPanTilt();
    CameraOutcome writePanTilt(PanTilt position);
    CameraResult<int64_t> readZoom();
    CameraOutcome writeZoom(int32_t zoom);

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
    // The control `name`: the kept one, learning the camera first when nothing usable is
    // kept, or for a per-call session one made afresh.
    CameraResult<std::shared_ptr<UVCControl>> control(const char* name);
    // Runs `request` on the control `name` and lets its outcome decide what may stay kept.
    template <typename Request> auto call(const char* name, Request request);
    void endAction();

    usb::Host& host_;
    Keeping keeping_;
    std::function<Clock::time_point()> now_;
    std::shared_ptr<UVCController> camera_;
    std::string stamp_; // the host's device list when the camera was learned
    Clock::time_point lastUse_{};
    int actions_ = 0;
};

} // namespace bridge
