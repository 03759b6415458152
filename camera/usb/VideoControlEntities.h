#pragma once

// What the class-specific video-control block says about a camera's units: the UVC version,
// and the camera terminal and processing unit the controls are asked of, each with its ID
// (the high byte of every request's wIndex) and the bmControls bits of the controls it has.

#include <cstdint>
#include <optional>
#include <vector>

namespace usb {

// The catalogue's numbers of the two units it knows; a device numbers them as it likes.
constexpr uint8_t kCatalogueCameraTerminal = 1;
constexpr uint8_t kCatalogueProcessingUnit = 2;

struct VideoControlEntity {
    uint8_t id = 0;
    std::vector<uint8_t> bmControls; // may be empty: the unit offers none of its controls
};

struct VideoControlEntities {
    // False when the block does not start with a readable VC_HEADER: then nothing is known
    // of the units, and the catalogue's numbers are all there is to go by.
    bool hasHeader = false;
    uint16_t uvcVersion = 0;
    // The first of each kind in descriptor order that can be used: an ID other than 0 that
    // no other entity of the block shares, and bmControls inside the descriptor. The camera
    // terminal is an input terminal of the camera type (0x0201).
    std::optional<VideoControlEntity> cameraTerminal;
    std::optional<VideoControlEntity> processingUnit;
};

// The walk stops at a descriptor whose bLength cannot hold its own header or that runs past
// the data, and never reads beyond the data, whatever wTotalLength claims.
VideoControlEntities readVideoControlEntities(const std::vector<uint8_t>& block);

// The entity of the catalogue's unit (kCatalogueCameraTerminal or kCatalogueProcessingUnit);
// nullptr when the device has none.
const VideoControlEntity* entityOf(const VideoControlEntities& entities, uint8_t catalogueUnit);

// The ID requests for the catalogue's unit go to: the descriptors' own, or the catalogue's
// number when the block has no header; nothing when the device lacks the unit.
std::optional<uint8_t> unitIdOnDevice(const VideoControlEntities& entities, uint8_t catalogueUnit);
// The reverse: the catalogue's unit that a request's unit ID addresses; nothing for an ID
// that is neither the camera terminal nor the processing unit.
std::optional<uint8_t> catalogueUnitOf(const VideoControlEntities& entities, uint8_t unitId);

} // namespace usb
