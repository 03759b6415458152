/*
 * Reads USB cameras out of a sysfs tree. The listing goes through the video4linux nodes in number
 * order, resolves each to its USB interface, and takes IDs, names and descriptor bytes from the
 * device folder above it, so nodes of one interface share one entry. The two lookups turn a node
 * path or a serial number into a location ID built from the same bus number and port path as the
 * listing's, so the results can be compared. Nothing is kept between calls, and filesystem errors
 * come back as empty results.
 */
#include "camera/usb/SysfsVideoDevices.h"

#include "camera/usb/LittleEndian.h"
#include "camera/usb/UsbHost.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace usb {

std::optional<std::string> sysfsAttributeLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty())
        return std::nullopt;
    return line;
}

namespace {

constexpr uint8_t kDeviceDescriptor = 1, kConfigurationDescriptor = 2, kInterfaceDescriptor = 4,
                  kEndpointDescriptor = 5;

// The whole line must be digits of `base`, without a "0x" prefix, spaces or a sign: "09c0" in base
// 16 gives 0x09C0, while "12 " gives nothing because parsing stops before the end.
std::optional<unsigned> number(const fs::path& path, int base) {
    auto text = sysfsAttributeLine(path);
    if (!text)
        return std::nullopt;
    unsigned value = 0;
    const char* end = text->data() + text->size();
    auto [at, error] = std::from_chars(text->data(), end, value, base);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// A file that cannot be opened gives an empty vector, which videoControlExtra() then turns into an
// empty block.
std::vector<uint8_t> wholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The number in "video12"; nothing for other names.
std::optional<unsigned> nodeNumber(const std::string& name) {
    constexpr std::string_view prefix = "video";
    // A bare "video" is refused here; "video1a" is refused below, as parsing stops at the "a".
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    unsigned value = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data() + prefix.size(), end, value);
    if (error != std::errc() || at != end)
        return std::nullopt;
    return value;
}

// `interface` must be a canonical path: parent_path() only cuts the text, so a path through the
// node's "device" link would lead to the wrong folder.
SysfsVideoDevice readDevice(const fs::path& interface) {
    SysfsVideoDevice device;
    device.interfacePath = interface.string();
    const fs::path usbDevice = interface.parent_path();
    // An ID that is missing or wider than 16 bits leaves the field at its unknown default.
    if (auto id = number(usbDevice / "idVendor", 16); id && *id <= 0xFFFF)
        device.vendorId = uint16_t(*id);
    if (auto id = number(usbDevice / "idProduct", 16); id && *id <= 0xFFFF)
        device.productId = uint16_t(*id);
    const auto ports = portPathFromSysfsName(usbDevice.filename().string());
    // Without a port path, as for a root hub, the location stays unknown.
    if (auto bus = number(usbDevice / "busnum", 10); bus && *bus <= 0xFF && !ports.empty())
        device.locationId = locationIdFrom(uint8_t(*bus), ports);
    device.name = sysfsAttributeLine(usbDevice / "product");
    device.serial = sysfsAttributeLine(usbDevice / "serial");
    if (!ports.empty())
        device.portPath = usbDevice.filename().string();
    std::optional<uint8_t> configuration;
    if (auto value = number(usbDevice / "bConfigurationValue", 10); value && *value <= 0xFF)
        configuration = uint8_t(*value);
    // Read before the descriptors, because this number selects the interface in them. It is
    // hexadecimal, unlike the configuration value above: "0a" is interface 10.
    if (auto value = number(interface / "bInterfaceNumber", 16); value && *value <= 0xFF)
        device.interfaceNumber = uint8_t(*value);
    const auto extra = videoControlExtra(wholeFile(usbDevice / "descriptors"),
                                         device.interfaceNumber, configuration);
    device.classSpecificDescriptors = classSpecificBlock(extra.data(), extra.size());
    std::error_code error;
    // The link's target ends in the driver's name; without a bound driver there is no link and the
    // name stays empty.
    const fs::path driver = fs::read_symlink(interface / "driver", error);
    if (!error)
        device.driver = driver.filename().string();
    return device;
}

} // namespace

namespace {

// The location ID of the USB device whose sysfs folder is `device`.
std::optional<uint32_t> locationIdOfUsbDevice(const fs::path& device) {
    const auto ports = portPathFromSysfsName(device.filename().string());
    const auto bus = number(device / "busnum", 10);
    if (!bus || *bus > 0xFF || ports.empty())
        return std::nullopt;
    return locationIdFrom(uint8_t(*bus), ports);
}

} // namespace

std::optional<uint32_t> locationIdOfVideoNode(const std::string& path,
                                              const std::string& sysfsRoot) {
    std::error_code error;
    // Follows links such as those in /dev/v4l/by-id to the real node, whose file name is the key
    // into the video4linux class.
    const fs::path node = fs::canonical(path, error);
    if (error || !nodeNumber(node.filename().string()))
        return std::nullopt;
    // The node's device is an interface of the USB device (uvcvideo binds the video-control one).
    const fs::path interface = fs::canonical(
        fs::path(sysfsRoot) / "class" / "video4linux" / node.filename() / "device", error);
    if (error)
        return std::nullopt;
    return locationIdOfUsbDevice(interface.parent_path());
}

std::optional<uint32_t> locationIdOfSerial(const std::string& serial,
                                           const std::string& sysfsRoot) {
    const fs::path bus = fs::path(sysfsRoot) / "bus" / "usb" / "devices";
    std::vector<fs::path> devices;
    std::error_code error;
    for (fs::directory_iterator it(bus, error), end; !error && it != end; it.increment(error))
        devices.push_back(it->path());
    // Directory order is unspecified; sorting makes the choice repeatable when two devices report
    // the same serial. The order is textual, so "1-10" comes before "1-2".
    std::sort(devices.begin(), devices.end());
    // A device without a serial never matches, as an empty optional differs from any string. A
    // match whose location cannot be worked out is passed over for the next one.
    for (const auto& device : devices)
        if (sysfsAttributeLine(device / "serial") == serial)
            if (auto location = locationIdOfUsbDevice(fs::canonical(device, error)))
                return location;
    return std::nullopt;
}

// One "name=bus/device;" per device, such as "1-2=1/5;1-3=1/6;". Replugging the first changes its
// 5, so the text differs even though the same names are present.
std::string sysfsDeviceListStamp(const std::string& sysfsRoot) {
    const fs::path bus = fs::path(sysfsRoot) / "bus" / "usb" / "devices";
    std::vector<std::string> entries;
    std::error_code error;
    for (fs::directory_iterator it(bus, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.find(':') != std::string::npos)
            continue; // an interface, not a device
        entries.push_back(name + "=" + sysfsAttributeLine(it->path() / "busnum").value_or("") +
                          "/" + sysfsAttributeLine(it->path() / "devnum").value_or(""));
    }
    // A listing cut short would look as if devices had left, so it is dropped whole.
    if (error)
        return {};
    std::sort(entries.begin(), entries.end());
    std::string stamp;
    for (const auto& entry : entries)
        stamp += entry + ";";
    return stamp;
}

std::optional<std::vector<SysfsVideoDevice>> sysfsVideoDevices(const std::string& sysfsRoot) {
    const fs::path classFolder = fs::path(sysfsRoot) / "class" / "video4linux";
    std::error_code error;
    // A missing folder is not an error for exists(), which tells "no driver loaded" (empty list)
    // from "cannot be read" (nothing).
    if (!fs::exists(classFolder, error))
        return error ? std::nullopt : std::optional(std::vector<SysfsVideoDevice>{});
    std::vector<std::pair<unsigned, fs::path>> nodes;
    for (fs::directory_iterator it(classFolder, error), end; !error && it != end;
         it.increment(error))
        if (auto n = nodeNumber(it->path().filename().string()))
            nodes.emplace_back(*n, it->path());
    if (error)
        return std::nullopt;
    // Sorted by number, since by text "video10" would precede "video2". Both the cameras' order
    // and the order of each one's nodes follow from this.
    std::sort(nodes.begin(), nodes.end());

    std::vector<SysfsVideoDevice> devices;
    for (const auto& [n, node] : nodes) {
        std::error_code linkError;
        const fs::path interface = fs::canonical(node / "device", linkError);
        // An attribute that is absent, as for a video device that is not on USB, reads as an empty
        // optional, equals neither constant, and so skips the node.
        if (linkError || number(interface / "bInterfaceClass", 16) != kVideoInterfaceClass ||
            number(interface / "bInterfaceSubClass", 16) != kVideoControlSubclass)
            continue;
        // Nodes of one interface resolve to the same canonical folder: video0 creates the entry,
        // and video1 then only adds its name.
        auto known = std::find_if(devices.begin(), devices.end(), [&](const auto& device) {
            return device.interfacePath == interface.string();
        });
        if (known == devices.end()) {
            devices.push_back(readDevice(interface));
            // Taken again because push_back() may move the elements and invalidate the old
            // iterator.
            known = devices.end() - 1;
        }
        known->nodes.push_back(node.filename().string());
    }
    return devices;
}

// Works in three passes: choose the configuration's byte range, step to the interface descriptor,
// then collect what follows it. Each descriptor starts with its length and type, so adding the
// length reaches the next one.
std::vector<uint8_t> videoControlExtra(const std::vector<uint8_t>& descriptors,
                                       uint8_t interfaceNumber,
                                       std::optional<uint8_t> configuration) {
    const size_t size = descriptors.size();
    const uint8_t* d = descriptors.data();
    if (size < 2 || d[1] != kDeviceDescriptor || d[0] < 2)
        return {};

    // The wanted configuration's bytes, else the first one's.
    size_t first = 0, firstEnd = 0, begin = 0, end = 0;
    // Nine bytes are a full configuration header, so the fields read up to offset 5 lie inside the
    // data.
    for (size_t at = d[0]; at + 9 <= size;) {
        // Total length of the configuration with its interfaces: bytes 4D 03 are 0x034D, 845.
        // Adding it jumps straight to the next configuration.
        const size_t total = size_t(loadLittleEndian(d + at + 2, 2, false));
        if (d[at + 1] != kConfigurationDescriptor || d[at] < 9 || total < d[at])
            break;
        // A total that runs past the data is cut to what was read. `stop` is never 0, so an end of
        // 0 can mean "not found yet".
        const size_t stop = std::min(at + total, size);
        if (firstEnd == 0) {
            first = at;
            firstEnd = stop;
        }
        if (end == 0 && configuration && d[at + 5] == *configuration) {
            begin = at;
            end = stop;
        }
        at = stop;
    }
    // The configuration is unknown or matches none of those listed.
    if (end == 0) {
        begin = first;
        end = firstEnd;
    }
    if (end == 0)
        return {};

    size_t at = begin + d[begin];
    // The interface descriptor.
    while (true) {
        // A length below 2 could leave `at` in place forever. Running out of bytes without meeting
        // the interface ends here too.
        if (at + 2 > end || d[at] < 2 || at + d[at] > end)
            return {};
        // The length is checked before the class fields, which a shorter descriptor would not
        // hold.
        if (d[at + 1] == kInterfaceDescriptor && d[at] >= 9 && d[at + 2] == interfaceNumber &&
            d[at + 5] == kVideoInterfaceClass && d[at + 6] == kVideoControlSubclass)
            break;
        at += d[at];
    }
    at += d[at];
    const size_t extra = at;
    // A descriptor that is too short or runs past the end spoils them, as it does for libusb.
    while (at + 2 <= end) {
        if (d[at] < 2 || at + d[at] > end)
            return {};
        const uint8_t type = d[at + 1];
        // Class-specific types are not among these four, so they are stepped over and kept.
        if (type == kInterfaceDescriptor || type == kEndpointDescriptor ||
            type == kConfigurationDescriptor || type == kDeviceDescriptor)
            break;
        at += d[at];
    }
    // Empty when another interface follows at once. A single byte left at the end is not included.
    return {d + extra, d + at};
}

std::vector<uint8_t> portPathFromSysfsName(const std::string& name) {
    const size_t dash = name.find('-');
    // Turns away "usb1" (no dash), "-2" (no bus) and "1-2:1.0" (an interface).
    if (dash == std::string::npos || dash == 0 || name.find(':') != std::string::npos)
        return {};
    std::vector<uint8_t> ports;
    const char* at = name.data() + dash + 1;
    const char* end = name.data() + name.size();
    while (true) {
        unsigned port = 0;
        auto [next, error] = std::from_chars(at, end, port);
        // Also catches a missing number, as in "1-" or "1-2.", where from_chars() finds no digits.
        if (error != std::errc() || port == 0 || port > 0xFF)
            return {};
        ports.push_back(uint8_t(port));
        // For "1-4.12", 4 is stored and parsing stops at the dot; 12 then reaches the end and {4,
        // 12} is returned.
        if (next == end)
            return ports;
        if (*next != '.')
            return {};
        at = next + 1;
    }
}

} // namespace usb
