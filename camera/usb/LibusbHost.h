#pragma once

#include "camera/usb/UsbHost.h"

namespace usb {

// Control requests fail after this long instead of hanging the user's window when the
// camera stops answering; a working camera answers within milliseconds.
constexpr unsigned kLibusbRequestTimeoutMs = 2000;

// Devices through libusb: one context for the process, a fresh device list per call.
// Open claims the video-control interface (detaching a kernel driver), close releases it.
class LibusbHost final : public Host {
public:
    std::optional<DeviceList> devices() override;
    std::string deviceListStamp() override;
};

} // namespace usb
