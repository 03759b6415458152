#pragma once

// Shared by the camera tests: video-control descriptor blocks built field by field, the
// setup packets of the simulated camera's log in a comparable form, and a simulated bus.

#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/VideoControlDescriptors.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <vector>

namespace cameratest {

// The descriptor builders, under the names the camera tests use.
using usb::extensionUnit;
using usb::inputTerminal;
using usb::outputTerminal;
using usb::processingUnit;
using usb::videoControlBlock;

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
        trace += entry.succeeded() ? letter : char(letter - 'A' + 'a');
    }
    return trace;
}

// A bus of simulated cameras that every camera access of the test goes through.
class SimulatedBus : public ::testing::Test, protected testsupport::SimulatedBus {};

} // namespace cameratest
