#pragma once

// Class-specific video-control descriptors built field by field, for cameras made in
// memory (the simulated camera and the tests' emulated devices).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

namespace usb {

// VC_HEADER (bcdUVC, 48 MHz clock, one streaming interface) followed by `units`;
// wTotalLength is the block's real length unless given.
std::vector<uint8_t> videoControlBlock(std::initializer_list<std::vector<uint8_t>> units,
                                       uint16_t bcdUVC = 0x0110,
                                       std::optional<uint16_t> totalLength = {});

// VC_INPUT_TERMINAL of the camera type: bControlSize at offset 14, bmControls from 15.
std::vector<uint8_t> inputTerminal(const std::vector<uint8_t>& bmControls, uint8_t id = 1);

// VC_PROCESSING_UNIT: bControlSize at offset 7, bmControls from 8, then iProcessing and
// bmVideoStandards.
std::vector<uint8_t> processingUnit(const std::vector<uint8_t>& bmControls, uint8_t id = 2,
                                    uint8_t source = 1);

// VC_OUTPUT_TERMINAL of the USB streaming type.
std::vector<uint8_t> outputTerminal(uint8_t id = 3, uint8_t source = 2);

// VC_EXTENSION_UNIT with one source and one bmControls byte, all of them the vendor's.
std::vector<uint8_t> extensionUnit(uint8_t id, uint8_t source);

} // namespace usb
