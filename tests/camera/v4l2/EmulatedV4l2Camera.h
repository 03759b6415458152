#pragma once

// A UVC camera as Linux shows it while uvcvideo holds it, emulated with umockdev: the USB
// device (with its usbfs node, so libusb sees it too), its video-control interface bound to
// "uvcvideo", and two video4linux nodes (capture, which offers the controls, and metadata)
// whose V4L2 ioctls this fixture answers. The controls mirror a simulated camera model, so
// the same cases can run over both.

#include "camera/usb/SimulatedCamera.h"
#include "tests/camera/usb/EmulatedUsbCamera.h"
#include "tests/support/UmockdevTestbed.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct EmulatedV4l2Control {
    uint32_t id = 0;
    int32_t minimum = 0, maximum = 0, step = 1, defaultValue = 0, value = 0;
    uint32_t flags = 0; // V4L2_CTRL_FLAG_...
    uint32_t type = 1;  // V4L2_CTRL_TYPE_INTEGER, or _MENU
    uint32_t menu = 0;  // a menu's entries, bit n for entry n
};

// One ioctl as the emulated kernel saw it.
struct V4l2Call {
    std::string node; // "/dev/video0"
    unsigned long request = 0;
    std::vector<std::pair<uint32_t, int32_t>> controls; // S_EXT_CTRLS: what was written
    std::chrono::steady_clock::time_point at = std::chrono::steady_clock::now();
};

// umockdev redirects the process to one testbed at a time, and libusb keeps listening to the
// one that existed when its context was made: every test of a program shares this one.
UmockdevTestbed& sharedTestbed();

class EmulatedV4l2Camera {
public:
    // The simulated camera's identity: 2574:09C0 on bus 1, port 2.
    static EmulatedUsbCamera::Options defaultUsb();

    struct Options {
        EmulatedUsbCamera::Options usb = defaultUsb();
        // The model whose controls the capture node offers (those uvcvideo maps one to one).
        std::shared_ptr<usb::SimulatedCamera> model = usb::SimulatedCamera::ptzCamera();
        unsigned firstNode = 0; // the nodes are video<firstNode> and video<firstNode + 1>
        bool metadataNodeFirst = false;
    };

    EmulatedV4l2Camera(UmockdevTestbed& testbed, Options options);
    explicit EmulatedV4l2Camera(UmockdevTestbed& testbed)
        : EmulatedV4l2Camera(testbed, Options{}) {}
    ~EmulatedV4l2Camera();
    EmulatedV4l2Camera(const EmulatedV4l2Camera&) = delete;
    EmulatedV4l2Camera& operator=(const EmulatedV4l2Camera&) = delete;

    // The V4L2 controls uvcvideo would offer for `model`'s UVC controls.
    static std::vector<EmulatedV4l2Control> controlsOf(usb::SimulatedCamera& model);

    EmulatedUsbCamera& usbDevice() { return *usb_; }
    std::string captureNode() const;
    std::string metadataNode() const;
    // The node's file inside the testbed: a plain file (umockdev keeps a terminal node alive
    // after its device is removed, so the next camera could not have the same name).
    std::string nodeFile(const std::string& node) const;

    // The camera vanishes: every later ioctl fails with ENODEV and it leaves sysfs.
    void unplug();
    // Every later ioctl (only those with `request`, if given) fails with `error` (0: answer
    // again).
    void failWith(int error, unsigned long request = 0);
    void removeControl(uint32_t id);
    void setFlags(uint32_t id, uint32_t flags);
    std::optional<int32_t> value(uint32_t id) const;
    void setValue(uint32_t id, int32_t value);

    std::vector<V4l2Call> calls() const;
    // Only the VIDIOC_S_EXT_CTRLS calls.
    std::vector<V4l2Call> writes() const;
    void clearCalls();

private:
    bool handle(const std::string& node, IoctlCall& call);
    void answerExtControls(IoctlCall& call, V4l2Call& logged);
    EmulatedV4l2Control* find(uint32_t id);

    UmockdevTestbed& testbed_;
    Options options_;
    std::unique_ptr<EmulatedUsbCamera> usb_;
    std::vector<std::string> attached_;
    std::vector<std::string> children_; // sysfs paths below the USB device, parents first
    mutable std::mutex mutex_;
    std::vector<EmulatedV4l2Control> controls_;
    std::vector<V4l2Call> calls_;
    bool plugged_ = true;
    int error_ = 0;
    unsigned long failing_ = 0;
};

} // namespace testsupport
