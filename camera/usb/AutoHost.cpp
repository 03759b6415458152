#include "camera/usb/AutoHost.h"

#include "camera/usb/SysfsVideoDevices.h"
#include "camera/usb/V4l2Host.h"

#include <algorithm>

namespace usb {

std::string AutoHost::deviceListStamp() {
    return sysfsDeviceListStamp(sysfsRoot_);
}

std::optional<DeviceList> AutoHost::devices() {
    auto found = sysfsVideoDevices(sysfsRoot_);
    std::vector<SysfsVideoDevice> held;
    if (found)
        std::copy_if(found->begin(), found->end(), std::back_inserter(held),
                     [](const SysfsVideoDevice& device) { return device.driver == "uvcvideo"; });
    auto others = others_.devices();
    if (!found && !others)
        return std::nullopt;

    // A held camera is reached through V4L2 only, even when the user may not open its node
    // (that open then says so): claiming it would stop its stream.
    DeviceList devices = V4l2Host::devicesFor(held);
    if (others)
        for (auto& device : *others) {
            const bool isHeld = std::any_of(held.begin(), held.end(), [&](const auto& camera) {
                return camera.locationId == device->locationId() &&
                       camera.vendorId == device->vendorId() &&
                       camera.productId == device->productId();
            });
            if (!isHeld)
                devices.push_back(device);
        }
    return devices;
}

} // namespace usb
