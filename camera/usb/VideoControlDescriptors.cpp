/*
 * Builds class-specific video-control descriptors as plain byte vectors. Each builder returns one
 * complete descriptor that starts with its own length, and videoControlBlock joins them behind a
 * header. A reader steps from one to the next by those lengths, so they must match the bytes
 * really appended.
 */
#include "camera/usb/VideoControlDescriptors.h"

#include "camera/usb/LittleEndian.h"

namespace usb {

std::vector<uint8_t> videoControlBlock(std::initializer_list<std::vector<uint8_t>> units,
                                       uint16_t bcdUVC, std::optional<uint16_t> totalLength) {
    std::vector<uint8_t> block = {0x0D, 0x24, 0x01, 0, 0, 0, 0, 0x00, 0x6C, 0xDC, 0x02, 0x01, 0x01};
    // Fills the zero placeholders at offsets 3 and 4; offsets 5 and 6 have to wait until the units
    // are appended.
    storeLittleEndian(bcdUVC, 2, block.data() + 3);
    for (const auto& unit : units)
        block.insert(block.end(), unit.begin(), unit.end());
    // A header of 13 bytes and one 17-byte unit give 30.
    const uint16_t total = totalLength.value_or(uint16_t(block.size()));
    storeLittleEndian(total, 2, block.data() + 5);
    return block;
}

std::vector<uint8_t> inputTerminal(const std::vector<uint8_t>& bmControls, uint8_t id) {
    std::vector<uint8_t> unit(15, 0x00);
    // Two control bytes make the length 17.
    unit[0] = uint8_t(15 + bmControls.size());
    unit[1] = 0x24;
    unit[2] = 0x02;
    unit[3] = id;   // bTerminalID
    unit[4] = 0x01; // wTerminalType 0x0201: camera
    unit[5] = 0x02;
    unit[14] = uint8_t(bmControls.size());
    unit.insert(unit.end(), bmControls.begin(), bmControls.end());
    return unit;
}

std::vector<uint8_t> processingUnit(const std::vector<uint8_t>& bmControls, uint8_t id,
                                    uint8_t source) {
    // Eight bytes come before the controls and two after, hence the 10.
    std::vector<uint8_t> unit = {
        uint8_t(10 + bmControls.size()), 0x24, 0x05, id, source, 0x00, 0x40,
        uint8_t(bmControls.size())};
    unit.insert(unit.end(), bmControls.begin(), bmControls.end());
    unit.push_back(0x00);
    unit.push_back(0x00);
    return unit;
}

std::vector<uint8_t> outputTerminal(uint8_t id, uint8_t source) {
    return {0x09, 0x24, 0x03, id, 0x01, 0x01, 0x00, source, 0x00};
}

std::vector<uint8_t> extensionUnit(uint8_t id, uint8_t source) {
    // bLength, type, subtype, bUnitID, guidExtensionCode (16), bNumControls, bNrInPins,
    // baSourceID, bControlSize, bmControls, iExtension.
    std::vector<uint8_t> unit = {0x1A, 0x24, 0x06, id};
    // Filler for the GUID, A0 to AF.
    for (uint8_t i = 0; i < 16; ++i)
        unit.push_back(uint8_t(0xA0 + i));
    // These six bytes complete the 26 (0x1A) declared above: 4 + 16 + 6.
    unit.insert(unit.end(), {0x08, 0x01, source, 0x01, 0xFF, 0x00});
    return unit;
}

} // namespace usb
