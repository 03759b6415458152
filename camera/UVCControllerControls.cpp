// The catalogue's lookups, and which of its controls one device offers and its route reaches.

#include "camera/UVCControllerControls.h"

#include "camera/UVCController.h"

// Hands out a reference to the slot itself, so whoever builds a row's type can store it here for
// later callers. The slots start as null pointers and last until the program ends; an index past
// the table makes at() throw std::out_of_range.
std::shared_ptr<UVCType>& UVCControllerControlCachedType(uint64_t index) {
    static std::array<std::shared_ptr<UVCType>, UVCControllerControls.size()> cachedTypes;
    return cachedTypes.at(index);
}

const std::map<std::string, uint64_t>& UVCController::controlMapping() {
    // Built on the first call and shared by all controllers; C++ runs this initialisation once
    // even when several threads arrive together. The returned reference stays valid until the
    // program exits.
    static const std::map<std::string, uint64_t> sharedControlMapping = [] {
        std::map<std::string, uint64_t> mapping;
        for (uint64_t i = 0; i < UVCControllerControls.size(); ++i)
            mapping.emplace(UVCControllerControls[i].name, i);
        return mapping;
    }();
    return sharedControlMapping;
}

namespace {

// Filters by unit because a bit number has meaning only within its own unit's bmControls: bit 1 is
// auto-exposure-mode in unit 1 but contrast in unit 2.
std::map<std::string, uint32_t> enableMapping(uint32_t unitId) {
    std::map<std::string, uint32_t> mapping;
    for (const auto& row : UVCControllerControls)
        if (row.unitId == unitId)
            mapping.emplace(row.name, row.enableBit);
    return mapping;
}

// Bit n of bmControls lives in byte n / 8 at position n mod 8; bytes the device did not
// report count as clear.
bool bitIsSet(const std::vector<uint8_t>& bmControls, uint32_t bit) {
    // The size test comes first so that a short bitmap is not read past its end. Bit 17 is byte 2,
    // position 1, so a two-byte bitmap reports it as clear.
    return bit / 8 < bmControls.size() && (bmControls[bit / 8] >> (bit % 8)) & 1;
}

} // namespace

const std::map<std::string, uint32_t>& UVCController::terminalControlEnableMapping() {
    static const auto sharedTerminalControlEnableMapping = enableMapping(kUVCCameraTerminalUnitId);
    return sharedTerminalControlEnableMapping;
}

const std::map<std::string, uint32_t>& UVCController::processingUnitControlEnableMapping() {
    static const auto sharedProcessingUnitControlEnableMapping =
        enableMapping(kUVCProcessingUnitUnitId);
    return sharedProcessingUnitControlEnableMapping;
}

uint64_t UVCController::controlIndexForString(const std::string& name) {
    const auto& mapping = controlMapping();
    const auto found = mapping.find(name);
    return found == mapping.end() ? kUVCNotFound : found->second;
}

const std::vector<std::string>& UVCController::controlStrings() {
    // The names follow the map's sorted order, so a position in this list is not a row index:
    // analog-lock-status comes first here, while row 0 is scanning-mode.
    static const std::vector<std::string> sharedControlStrings = [] {
        std::vector<std::string> names;
        for (const auto& [name, index] : controlMapping())
            names.push_back(name);
        return names;
    }();
    return sharedControlStrings;
}

bool UVCController::controlIsNotAvailable(const std::string& name) const {
    const uint64_t index = controlIndexForString(name);
    if (index == kUVCNotFound)
        return true;
    // Without the descriptors the device's answer to GET_INFO decides.
    if (!_entities.hasHeader)
        return false;
    const auto& row = UVCControllerControls[index];
    // The lookup uses the catalogue's unit number; a unit the descriptors lack makes its controls
    // unavailable, just as a clear bit does.
    const usb::VideoControlEntity* unit = usb::entityOf(_entities, uint8_t(row.unitId));
    return !unit || !bitIsSet(unit->bmControls, row.enableBit);
}

std::optional<uint8_t> UVCController::unitIdFor(uint64_t controlIndex) const {
    if (controlIndex >= UVCControllerControls.size())
        return std::nullopt;
    return usb::unitIdOnDevice(_entities, uint8_t(UVCControllerControls[controlIndex].unitId));
}

// A control of a unit the device lacks is not the route's to carry or refuse.
bool UVCController::controlIsReachable(const std::string& name) const {
    const uint64_t index = controlIndexForString(name);
    if (index == kUVCNotFound || !_controllerInterface)
        return false;
    const auto unitId = unitIdFor(index);
    return !unitId ||
           _controllerInterface->reaches(*unitId, uint8_t(UVCControllerControls[index].selector));
}
