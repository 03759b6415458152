#pragma once

// A USB PTZ camera as the kernel would show it through sysfs and usbfs, emulated with
// umockdev: sysfs attributes and descriptors for enumeration, and a usbfs node that answers
// driver detach, claim, release and control URBs, keeping a small pan-tilt and zoom state.
// Every usbfs operation that matters to a test is logged in order.

#include "camera/usb/SimulatedCamera.h"
#include "tests/support/UmockdevTestbed.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct UsbfsEvent {
    enum class Kind { DriverDetached, DriverAttached, Claimed, Released, Control };
    Kind kind;
    unsigned interfaceNumber = 0; // all but Control
    std::vector<uint8_t> setup;   // Control: the 8-byte setup packet
    std::vector<uint8_t> data;    // Control: what was sent (OUT) or answered (IN)
    bool answered = false;        // Control: completed without a stall
};

class EmulatedUsbCamera {
public:
    struct Options {
        uint8_t busNumber = 1;
        uint8_t deviceNumber = 3;
        // Ports from the root hub down; hubs for all but the last are emulated too.
        std::vector<uint8_t> portPath{1, 4};
        uint16_t vendorId = 0x2574;
        uint16_t productId = 0x09C0;
        // The product string descriptor; nothing: the device has none.
        std::optional<std::string> product = std::string("PTZ Pro Camera");
        // False: sysfs lacks the "product" attribute, as on a system without sysfs.
        bool productInSysfs = true;
        // The class-specific video-control block after the VC interface descriptor; empty:
        // the simulated camera's.
        std::vector<uint8_t> videoControlBlock;
        // False: the device has only a video-streaming interface, no video control.
        bool hasVideoControl = true;
        // The whole sysfs descriptors file (a real camera's); empty: built from the options
        // above. The IDs given above still name the device in sysfs.
        std::vector<uint8_t> rawDescriptors;
        // The controls the camera answers, at (unit ID, selector); every other one stalls.
        // Empty: the simulated camera's pan-tilt and zoom at unit 1.
        std::map<std::pair<uint8_t, uint8_t>, usb::SimulatedControl> controls;
        // Bound to the video-control interface until detached; empty: no driver.
        std::string kernelDriver = "uvcvideo";
    };

    // The device is in sysfs and its node answers as soon as the constructor returns.
    EmulatedUsbCamera(UmockdevTestbed& testbed, Options options);
    ~EmulatedUsbCamera();
    EmulatedUsbCamera(const EmulatedUsbCamera&) = delete;
    EmulatedUsbCamera& operator=(const EmulatedUsbCamera&) = delete;

    const std::string& syspath() const { return syspath_; }
    const std::string& devnode() const { return devnode_; }
    const Options& options() const { return options_; }

    // The device vanishes: URBs in flight complete with ESHUTDOWN, every later ioctl but
    // reaping them fails with ENODEV, a "remove" uevent goes out and it leaves sysfs. The
    // node cannot signal POLLERR as a real one does, so libusb notices only by reaping.
    void unplug();
    // While false, control URBs are taken and never completed (until discarded).
    void setAnswering(bool answering);
    // Class GET answers carry at most `bytes` bytes, as a broken camera's might.
    void answerShort(int bytes);
    // Class requests to this unit and selector (only those with that bRequest, if given)
    // stall.
    void stall(uint8_t unitId, uint8_t selector, std::optional<uint8_t> bRequest = {});
    // After `count` more control transfers the device answers as if gone (ENODEV), while
    // sysfs still lists it: it vanished between enumeration and request. Until then, and
    // after another call, it answers again.
    void vanishAfter(int count);
    // While true, releasing an interface fails (EIO) and leaves it claimed.
    void failRelease(bool fails);
    // While true, another program holds the video-control interface: claiming it is EBUSY.
    void holdElsewhere(bool held);

    std::vector<UsbfsEvent> events() const;
    // How many usbfs ioctls the node was asked besides reaping URBs (which a waiting
    // libusb repeats); cleared with the events.
    size_t ioctlsBesidesReaping() const;
    void clearEvents();
    std::string boundDriver() const;
    std::vector<uint8_t> current(uint8_t unitId, uint8_t selector) const;
    void setCurrent(uint8_t unitId, uint8_t selector, std::vector<uint8_t> value);
    size_t urbsInFlight() const;

private:
    // The device's own umockdev record and its device and configuration descriptors.
    std::string record() const;
    std::vector<uint8_t> descriptors() const;

    struct Urb {
        const void* client;
        IoctlData urb;
        int status = 0;
        int actualLength = 0;
    };

    bool handle(IoctlCall& call);
    void submit(IoctlCall& call);
    void reap(IoctlCall& call);
    void discard(IoctlCall& call);
    void driverIoctl(IoctlCall& call);
    // Carries out one control transfer on `data` (the bytes after the setup packet); the
    // URB status it ends with.
    int transfer(const uint8_t* setup, uint8_t* data, int& length);
    std::vector<uint8_t> stringDescriptor(uint8_t index) const;

    UmockdevTestbed& testbed_;
    Options options_;
    std::string syspath_, devnode_;
    mutable std::mutex mutex_;
    bool plugged_ = true;
    bool answering_ = true;
    bool releaseFails_ = false;
    bool heldElsewhere_ = false;
    std::string driver_;
    std::map<unsigned, const void*> claims_;
    std::map<std::pair<uint8_t, uint8_t>, usb::SimulatedControl> controls_;
    struct Stall {
        uint8_t unit, selector;
        std::optional<uint8_t> request;
    };
    std::vector<Stall> stalls_;
    int vanishAfter_ = -1;
    bool vanished_ = false;
    std::optional<int> shortAnswers_;
    std::deque<Urb> pending_, done_;
    std::vector<UsbfsEvent> events_;
    size_t ioctlsBesidesReaping_ = 0;
};

} // namespace testsupport
