#pragma once

// USB cameras as sysfs shows them: each video-control interface (class 14, subclass 1) of a
// USB device that has video4linux nodes, with the device's IDs, place on the bus, name and
// the class-specific block of its descriptors.

#include "camera/usb/UsbHost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace usb {

struct SysfsVideoDevice {
    std::string interfacePath; // the video-control interface's sysfs folder
    uint16_t vendorId = kUnknownId;
    uint16_t productId = kUnknownId;
    uint32_t locationId = kUnknownLocationId;
    std::optional<std::string> name;
    std::optional<std::string> serial;
    std::string portPath; // the USB device's sysfs name, "1-2.3"
    uint8_t interfaceNumber = 0;
    std::string driver; // empty when no driver is bound
    std::vector<uint8_t> classSpecificDescriptors;
    std::vector<std::string> nodes; // "video0", ... in number order
};

// Every camera under `sysfsRoot`, in the order of its first node's number. An absent
// video4linux class (no driver loaded) is an empty list; nothing when it cannot be read.
// The first line of a sysfs attribute file; nothing when it is absent or empty.
std::optional<std::string> sysfsAttributeLine(const std::string& path);

std::optional<std::vector<SysfsVideoDevice>> sysfsVideoDevices(const std::string& sysfsRoot);

// From the raw `descriptors` attribute (the device descriptor, then each whole configuration
// descriptor): the bytes that follow the descriptor of that interface (first altsetting of
// class 14, subclass 1) up to the next interface, endpoint, configuration or device
// descriptor. The configuration is the one whose bConfigurationValue is `configuration`,
// else the first. Empty when there is no such interface or the bytes are malformed there.
std::vector<uint8_t> videoControlExtra(const std::vector<uint8_t>& descriptors,
                                       uint8_t interfaceNumber,
                                       std::optional<uint8_t> configuration);

// Every USB device under `sysfsRoot` with its bus and device number (a device that comes
// back gets a new number), as one text; empty when the bus cannot be read.
std::string sysfsDeviceListStamp(const std::string& sysfsRoot);

// The location ID of the USB device behind a video4linux node: "/dev/video0", or a link to
// one ("/dev/v4l/by-id/...", "/dev/v4l/by-path/..."). Nothing when the path is no such node,
// or its device is not on USB.
std::optional<uint32_t> locationIdOfVideoNode(const std::string& path,
                                              const std::string& sysfsRoot = "/sys");
// The location ID of the first USB device (in sysfs name order) whose serial number is
// `serial`; nothing when no device has it.
std::optional<uint32_t> locationIdOfSerial(const std::string& serial,
                                           const std::string& sysfsRoot = "/sys");

// The port path in a USB device's sysfs name: "1-2.3" is {2, 3}; empty for a root hub
// ("usb1") or a name that is not a device's.
std::vector<uint8_t> portPathFromSysfsName(const std::string& name);

} // namespace usb
