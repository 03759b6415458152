#include "camera/usb/VideoControlEntities.h"

#include "camera/usb/LittleEndian.h"
#include "camera/usb/UsbHost.h"

#include <array>

namespace usb {
namespace {

constexpr uint8_t kHeader = 0x01, kInputTerminal = 0x02, kProcessingUnit = 0x05,
                  kEncodingUnit = 0x07;
constexpr uint16_t kCameraTerminalType = 0x0201;
// Every entity descriptor (terminal or unit: subtypes 0x02 to 0x07) has its ID here.
constexpr size_t kIdOffset = 3;
constexpr size_t kTerminalControlSizeOffset = 14, kUnitControlSizeOffset = 7;

// bmControls of the descriptor at `d` (of `length` bytes): `countAt` holds their count, they
// start right after it. Nothing when the descriptor cannot hold them.
std::optional<std::vector<uint8_t>> controlsOf(const uint8_t* d, size_t length, size_t countAt) {
    if (length <= countAt || countAt + 1 + d[countAt] > length)
        return std::nullopt;
    return std::vector<uint8_t>(d + countAt + 1, d + countAt + 1 + d[countAt]);
}

struct Candidate {
    uint8_t catalogueUnit;
    uint8_t id;
    std::optional<std::vector<uint8_t>> bmControls;
};

} // namespace

VideoControlEntities readVideoControlEntities(const std::vector<uint8_t>& block) {
    VideoControlEntities found;
    const uint8_t* data = block.data();
    const size_t size = block.size();
    if (size < 3 || data[1] != kClassSpecificInterface || data[2] != kHeader)
        return found;
    // bcdUVC and wTotalLength end at offset 7; a shorter header holds neither.
    if (data[0] < 7 || size < 7)
        return found;
    found.hasHeader = true;
    found.uvcVersion = uint16_t(loadLittleEndian(data + 3, 2, false));
    const size_t end = size_t(loadLittleEndian(data + 5, 2, false));

    // An ID that two entities claim names neither for sure: requests to it could reach the
    // other one, so neither is used.
    std::array<int, 256> claims{};
    std::vector<Candidate> candidates;
    for (size_t at = data[0]; at < end && at + 3 <= size;) {
        const uint8_t* d = data + at;
        const size_t length = d[0];
        if (length < 3)
            break;
        if (at + length > size)
            break; // runs past the data: nothing of it can be trusted, and nothing follows
        const bool isEntity = d[1] == kClassSpecificInterface && d[2] >= kInputTerminal &&
                              d[2] <= kEncodingUnit && length > kIdOffset;
        if (isEntity) {
            ++claims[d[kIdOffset]];
            const bool isCamera = d[2] == kInputTerminal && length > kTerminalControlSizeOffset &&
                                  loadLittleEndian(d + 4, 2, false) == kCameraTerminalType;
            if (isCamera)
                candidates.push_back({kCatalogueCameraTerminal, d[kIdOffset],
                                      controlsOf(d, length, kTerminalControlSizeOffset)});
            else if (d[2] == kProcessingUnit)
                candidates.push_back({kCatalogueProcessingUnit, d[kIdOffset],
                                      controlsOf(d, length, kUnitControlSizeOffset)});
        }
        at += length;
    }
    for (auto& candidate : candidates) {
        if (candidate.id == 0 || claims[candidate.id] > 1 || !candidate.bmControls)
            continue;
        auto& slot = candidate.catalogueUnit == kCatalogueCameraTerminal ? found.cameraTerminal
                                                                         : found.processingUnit;
        if (!slot)
            slot = VideoControlEntity{candidate.id, std::move(*candidate.bmControls)};
    }
    return found;
}

const VideoControlEntity* entityOf(const VideoControlEntities& entities, uint8_t catalogueUnit) {
    const std::optional<VideoControlEntity>* entity = nullptr;
    if (catalogueUnit == kCatalogueCameraTerminal)
        entity = &entities.cameraTerminal;
    else if (catalogueUnit == kCatalogueProcessingUnit)
        entity = &entities.processingUnit;
    return entity && *entity ? &**entity : nullptr;
}

std::optional<uint8_t> unitIdOnDevice(const VideoControlEntities& entities, uint8_t catalogueUnit) {
    if (!entities.hasHeader)
        return catalogueUnit == kCatalogueCameraTerminal ||
                       catalogueUnit == kCatalogueProcessingUnit
                   ? std::optional<uint8_t>(catalogueUnit)
                   : std::nullopt;
    if (const VideoControlEntity* entity = entityOf(entities, catalogueUnit))
        return entity->id;
    return std::nullopt;
}

std::optional<uint8_t> catalogueUnitOf(const VideoControlEntities& entities, uint8_t unitId) {
    for (uint8_t unit : {kCatalogueCameraTerminal, kCatalogueProcessingUnit})
        if (unitIdOnDevice(entities, unit) == unitId)
            return unit;
    return std::nullopt;
}

} // namespace usb
