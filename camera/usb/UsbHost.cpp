/*
 * Finds a device in a host's list, cuts the class-specific part out of a run of descriptors, and
 * converts between a bus number with its ports and a 32-bit location ID.
 */
#include "camera/usb/UsbHost.h"

namespace usb {

std::shared_ptr<Device> findByLocationId(Host& host, uint32_t locationId) {
    auto list = host.devices();
    if (!list)
        return nullptr;
    for (auto& device : *list)
        if (device->locationId() == locationId)
            return device;
    return nullptr;
}

std::shared_ptr<Device> findByVendorProduct(Host& host, uint16_t vendorId, uint16_t productId) {
    auto list = host.devices();
    if (!list)
        return nullptr;
    for (auto& device : *list)
        if (device->vendorId() == vendorId && device->productId() == productId)
            return device;
    return nullptr;
}

std::vector<uint8_t> classSpecificBlock(const uint8_t* extra, size_t length) {
    size_t at = 0;
    while (at + 2 <= length) {
        const uint8_t bLength = extra[at];
        // A bLength of 0 would keep the loop at the same place for ever.
        if (bLength < 2 || at + bLength > length)
            break;
        if (extra[at + 1] == kClassSpecificInterface)
            return {extra + at, extra + length};
        at += bLength;
    }
    return {};
}

uint32_t locationIdFrom(uint8_t busNumber, const std::vector<uint8_t>& portPath) {
    uint32_t id = uint32_t(busNumber) << 24;
    int shift = 20;
    for (uint8_t port : portPath) {
        // Six nibbles fit below the bus byte, so a seventh port is dropped.
        if (shift < 0)
            break;
        id |= uint32_t(port & 0x0F) << shift;
        shift -= 4;
    }
    return id;
}

std::string portPathOf(uint32_t locationId) {
    // Without this check the unknown ID would read as bus 255 with six ports of 15.
    if (locationId == kUnknownLocationId)
        return {};
    std::string path = std::to_string(locationId >> 24);
    char separator = '-';
    for (int shift = 20; shift >= 0; shift -= 4) {
        const uint32_t port = (locationId >> shift) & 0x0F;
        if (port == 0)
            break;
        path += separator + std::to_string(port);
        separator = '.';
    }
    // The separator is still '-' when no port was found: 0x01000000 gives an empty string, not
    // "1".
    return separator == '-' ? std::string() : path;
}

} // namespace usb
