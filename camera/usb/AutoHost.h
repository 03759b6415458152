#pragma once

#include "camera/usb/UsbHost.h"

#include <string>

namespace usb {

// The automatic choice: cameras whose video-control interface uvcvideo holds go through V4L2
// (claiming them through usbfs would fail or stop their video stream), every other device
// through `others`; a camera is listed once. Nothing only when both enumerations fail.
class AutoHost final : public Host {
public:
    explicit AutoHost(Host& others, std::string sysfsRoot = "/sys")
        : others_(others), sysfsRoot_(std::move(sysfsRoot)) {}
    std::optional<DeviceList> devices() override;
    // Every camera of either route is a USB device in sysfs.
    std::string deviceListStamp() override;

private:
    Host& others_;
    std::string sysfsRoot_;
};

} // namespace usb
