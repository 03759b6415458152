#pragma once

#include "camera/usb/SysfsVideoDevices.h"
#include "camera/usb/UsbHost.h"

#include <string>

namespace usb {

// Cameras through their V4L2 nodes: the kernel driver keeps the video-control interface and
// carries out the UVC requests for V4L2 controls, so a program streaming from the camera
// is not disturbed. Found from sysfs; open and close are those of the node.
class V4l2Host final : public Host {
public:
    explicit V4l2Host(std::string sysfsRoot = "/sys") : sysfsRoot_(std::move(sysfsRoot)) {}
    std::optional<DeviceList> devices() override;
    std::string deviceListStamp() override { return sysfsDeviceListStamp(sysfsRoot_); }

    // A device for each entry that has a node offering controls (video capture); entries whose
    // nodes the user may not open are named on stderr with the usual fix and left out.
    static DeviceList devicesFor(const std::vector<SysfsVideoDevice>& found);

private:
    std::string sysfsRoot_;
};

} // namespace usb
