#pragma once

// Shared by the camera tests: video-control descriptor blocks built field by field, the
// setup packets of the simulated camera's log in a comparable form, and a simulated bus.

#include "camera/usb/SimulatedCamera.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

namespace cameratest {

// VC_HEADER with bcdUVC and wTotalLength (defaults to the block's real length).
inline std::vector<uint8_t> videoControlBlock(std::initializer_list<std::vector<uint8_t>> units,
                                              uint16_t bcdUVC = 0x0110,
                                              std::optional<uint16_t> totalLength = {}) {
    std::vector<uint8_t> block = {
        0x0D, 0x24, 0x01, uint8_t(bcdUVC), uint8_t(bcdUVC >> 8), 0, 0, 0x6C, 0xDC, 0x02,
        0x00, 0x01, 0x01};
    for (const auto& unit : units)
        block.insert(block.end(), unit.begin(), unit.end());
    const uint16_t total = totalLength.value_or(uint16_t(block.size()));
    block[5] = uint8_t(total);
    block[6] = uint8_t(total >> 8);
    return block;
}

// VC_INPUT_TERMINAL of the camera type: bControlSize at offset 14, bmControls from 15.
inline std::vector<uint8_t> inputTerminal(const std::vector<uint8_t>& bmControls) {
    std::vector<uint8_t> unit = {uint8_t(15 + bmControls.size()),
                                 0x24,
                                 0x02,
                                 0x01,
                                 0x01,
                                 0x02,
                                 0x00,
                                 0x00,
                                 0x00,
                                 0x00,
                                 0x00,
                                 0x00,
                                 0x00,
                                 0x00,
                                 uint8_t(bmControls.size())};
    unit.insert(unit.end(), bmControls.begin(), bmControls.end());
    return unit;
}

// VC_PROCESSING_UNIT: bControlSize at offset 7, bmControls from 8, then iProcessing and
// bmVideoStandards.
inline std::vector<uint8_t> processingUnit(const std::vector<uint8_t>& bmControls) {
    std::vector<uint8_t> unit = {
        uint8_t(10 + bmControls.size()), 0x24, 0x05, 0x02, 0x01, 0x00, 0x40,
        uint8_t(bmControls.size())};
    unit.insert(unit.end(), bmControls.begin(), bmControls.end());
    unit.push_back(0x00);
    unit.push_back(0x00);
    return unit;
}

struct SetupPacket {
    uint8_t bmRequestType;
    uint8_t bRequest;
    uint16_t wValue;
    uint16_t wIndex;
    uint16_t wLength;
    bool operator==(const SetupPacket&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SetupPacket& s) {
    char text[64];
    std::snprintf(text, sizeof text, "{%02X %02X %04X %04X %u}", s.bmRequestType, s.bRequest,
                  s.wValue, s.wIndex, s.wLength);
    return out << text;
}

inline std::vector<SetupPacket> setups(const usb::SimulatedCamera& camera) {
    std::vector<SetupPacket> all;
    for (const auto& entry : camera.requests())
        all.push_back({entry.setup.bmRequestType, entry.setup.bRequest, entry.setup.wValue,
                       entry.setup.wIndex, entry.setup.wLength});
    return all;
}

// The open, close and request entries of the log as letters: "O" open, "C" close, "R"
// request; a failed one in lower case.
inline std::string openCloseTrace(const usb::SimulatedCamera& camera) {
    std::string trace;
    for (const auto& entry : camera.log()) {
        char letter = entry.kind == usb::PacketLogEntry::Kind::Open    ? 'O'
                      : entry.kind == usb::PacketLogEntry::Kind::Close ? 'C'
                                                                       : 'R';
        trace += entry.succeeded ? letter : char(letter - 'A' + 'a');
    }
    return trace;
}

// A bus of simulated cameras that every camera access of the test goes through.
class SimulatedBus : public ::testing::Test, protected testsupport::SimulatedBus {};

} // namespace cameratest
