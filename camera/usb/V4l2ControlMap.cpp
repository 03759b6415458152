/*
 * Translates between the data blocks of UVC control requests and the values of V4L2 controls, in
 * both directions. A constant table says for each unit and selector which controls carry the
 * block, how its bytes are laid out and which conversion applies. A caller looks up a row, checks
 * the block's length against it, then hands the same row to one of the two converters, which
 * derive the byte offsets from its field list. Nothing here talks to a device or keeps state.
 */
#include "camera/usb/V4l2ControlMap.h"

#include "camera/usb/UsbHost.h"

#include <linux/videodev2.h>

#include <algorithm>
#include <cstdlib>

namespace usb {
namespace {

// Catalogue numbers, not the IDs a camera gives its units; V4l2Host translates those before it
// looks up a row.
constexpr uint8_t kCameraTerminal = 1, kProcessingUnit = 2;
// B and U1 have the same layout, so the converters treat them alike.
constexpr V4l2Field B{1, false}, S1{1, true}, U1{1, false}, S2{2, true}, U2{2, false}, S4{4, true},
    U4{4, false};
constexpr auto kSame = V4l2Conversion::SameNumbers;

// uvcvideo's menu of V4L2_CID_EXPOSURE_AUTO, entry by entry (V4L2_EXPOSURE_AUTO, _MANUAL,
// _SHUTTER_PRIORITY, _APERTURE_PRIORITY): the UVC mode bit of each.
constexpr uint8_t kExposureModeBits[] = {2, 1, 4, 8};

// Left out because uvcvideo offers no V4L2 control for them: scanning mode, exposure-time
// and focus relative, roll, the digital multiplier and its limit, the analog video controls;
// and the component auto white balance, which shares V4L2_CID_AUTO_WHITE_BALANCE with the
// temperature one (uvcvideo shows only the first it finds, so the route cannot tell them
// apart).
constexpr V4l2Mapping kMappings[] = {
    {kCameraTerminal, 0x02, V4l2Conversion::ExposureMode, {U1}, 1, {V4L2_CID_EXPOSURE_AUTO}, 1},
    {kCameraTerminal, 0x03, kSame, {U1}, 1, {V4L2_CID_EXPOSURE_AUTO_PRIORITY}, 1},
    {kCameraTerminal, 0x04, kSame, {U4}, 1, {V4L2_CID_EXPOSURE_ABSOLUTE}, 1},
    {kCameraTerminal, 0x06, kSame, {U2}, 1, {V4L2_CID_FOCUS_ABSOLUTE}, 1},
    {kCameraTerminal, 0x08, kSame, {B}, 1, {V4L2_CID_FOCUS_AUTO}, 1},
    {kCameraTerminal, 0x09, kSame, {U2}, 1, {V4L2_CID_IRIS_ABSOLUTE}, 1},
    {kCameraTerminal, 0x0A, kSame, {S1}, 1, {V4L2_CID_IRIS_RELATIVE}, 1},
    {kCameraTerminal, 0x0B, kSame, {U2}, 1, {V4L2_CID_ZOOM_ABSOLUTE}, 1},
    {kCameraTerminal,
     0x0C,
     V4l2Conversion::DirectionSpeed,
     {S1, B, U1},
     3,
     {V4L2_CID_ZOOM_CONTINUOUS},
     1},
    {kCameraTerminal, 0x0D, kSame, {S4, S4}, 2, {V4L2_CID_PAN_ABSOLUTE, V4L2_CID_TILT_ABSOLUTE}, 2},
    {kCameraTerminal,
     0x0E,
     V4l2Conversion::DirectionSpeed,
     {S1, U1, S1, U1},
     4,
     {V4L2_CID_PAN_SPEED, V4L2_CID_TILT_SPEED},
     2},
    {kCameraTerminal, 0x11, kSame, {B}, 1, {V4L2_CID_PRIVACY}, 1},
    {kProcessingUnit, 0x01, kSame, {U2}, 1, {V4L2_CID_BACKLIGHT_COMPENSATION}, 1},
    {kProcessingUnit, 0x02, kSame, {S2}, 1, {V4L2_CID_BRIGHTNESS}, 1},
    {kProcessingUnit, 0x03, kSame, {U2}, 1, {V4L2_CID_CONTRAST}, 1},
    {kProcessingUnit, 0x04, kSame, {U2}, 1, {V4L2_CID_GAIN}, 1},
    {kProcessingUnit, 0x05, kSame, {U1}, 1, {V4L2_CID_POWER_LINE_FREQUENCY}, 1},
    {kProcessingUnit, 0x06, kSame, {S2}, 1, {V4L2_CID_HUE}, 1},
    {kProcessingUnit, 0x07, kSame, {U2}, 1, {V4L2_CID_SATURATION}, 1},
    {kProcessingUnit, 0x08, kSame, {U2}, 1, {V4L2_CID_SHARPNESS}, 1},
    {kProcessingUnit, 0x09, kSame, {U2}, 1, {V4L2_CID_GAMMA}, 1},
    {kProcessingUnit, 0x0A, kSame, {U2}, 1, {V4L2_CID_WHITE_BALANCE_TEMPERATURE}, 1},
    {kProcessingUnit, 0x0B, kSame, {B}, 1, {V4L2_CID_AUTO_WHITE_BALANCE}, 1},
    {kProcessingUnit, 0x0C, kSame, {U2, U2}, 2, {V4L2_CID_BLUE_BALANCE, V4L2_CID_RED_BALANCE}, 2},
    {kProcessingUnit, 0x10, kSame, {B}, 1, {V4L2_CID_HUE_AUTO}, 1},
};

// Byte offset of each field in the block.
void offsetsOf(const V4l2Mapping& mapping, size_t* offsets) {
    size_t at = 0;
    // {S1, B, U1} gives 0, 1, 2 and {S4, S4} gives 0, 4. Entries from fieldCount on are left
    // unset.
    for (size_t i = 0; i < mapping.fieldCount; ++i) {
        offsets[i] = at;
        at += mapping.fields[i].size;
    }
}

// For a DirectionSpeed mapping: the direction and speed fields of V4L2 control `id`: the
// id-th signed field, and the last unsigned one before the next signed field.
void directionAndSpeed(const V4l2Mapping& mapping, size_t id, size_t& direction, size_t& speed) {
    size_t seen = 0;
    // The && keeps `seen` from advancing on unsigned fields, so it counts signed ones only. With
    // {S1, U1, S1, U1}, id 1 gives direction 2 and speed 3; with zoom's {S1, B, U1}, id 0 gives 0
    // and 2, passing over the B.
    for (size_t i = 0; i < mapping.fieldCount; ++i)
        if (mapping.fields[i].isSigned && seen++ == id) {
            direction = speed = i;
            for (size_t j = i + 1; j < mapping.fieldCount && !mapping.fields[j].isSigned; ++j)
                speed = j;
            return;
        }
}

} // namespace

// V4l2Host compares a request's length with this before converting, because the converters do no
// bounds check of their own.
size_t V4l2Mapping::byteSize() const {
    size_t total = 0;
    for (size_t i = 0; i < fieldCount; ++i)
        total += fields[i].size;
    return total;
}

// The result points into the constant table, so it stays valid and the caller must not free it.
const V4l2Mapping* v4l2MappingFor(uint8_t unitId, uint8_t selector) {
    for (const auto& mapping : kMappings)
        if (mapping.unitId == unitId && mapping.selector == selector)
            return &mapping;
    return nullptr;
}

const V4l2Mapping* v4l2Mappings(size_t& count) {
    count = std::size(kMappings);
    return kMappings;
}

uint8_t exposureModeBit(int64_t menuEntry) {
    // The range is checked on the full 64-bit value before it becomes an index. The 0 for an
    // unknown entry is no mode bit, so it can signal failure or be OR-ed into a bitmap without
    // effect.
    return menuEntry >= 0 && menuEntry < int64_t(std::size(kExposureModeBits))
               ? kExposureModeBits[menuEntry]
               : 0;
}

bool blockFromV4l2(const V4l2Mapping& mapping, uint8_t request, const int64_t* values,
                   uint8_t* block) {
    size_t offsets[4];
    offsetsOf(mapping, offsets);
    switch (mapping.conversion) {
    case V4l2Conversion::SameNumbers:
        // Values are indexed by field, so each SameNumbers row needs as many ids as fields.
        for (size_t i = 0; i < mapping.fieldCount; ++i)
            storeLittleEndian(values[i], mapping.fields[i].size, block + offsets[i]);
        return true;
    case V4l2Conversion::ExposureMode: {
        // Menu entry 0 gives bit 2 and entry 3 gives bit 8. The byte is written even when the
        // result is false.
        const uint8_t bit = exposureModeBit(values[0]);
        block[0] = bit;
        return bit != 0;
    }
    case V4l2Conversion::DirectionSpeed:
        // Clears the fields that no control fills, such as the middle byte of the zoom block.
        std::fill(block, block + mapping.byteSize(), uint8_t(0));
        for (size_t id = 0; id < mapping.idCount; ++id) {
            size_t direction = 0, speed = 0;
            directionAndSpeed(mapping, id, direction, speed);
            // The limits are speeds; uvcvideo gives the minimum as a negative one.
            const int64_t value = values[id];
            // Only GET_CUR takes the direction from the value: -3 becomes direction -1, speed 3.
            // For the limits the request fixes it, so a minimum of -7 gives -1 and 7, and a
            // maximum of 7 gives 1 and 7.
            const int sign = request == GET_CUR   ? (value > 0) - (value < 0)
                             : request == GET_MIN ? -1
                             : request == GET_DEF ? 0
                                                  : 1;
            block[offsets[direction]] = uint8_t(int8_t(sign));
            // Capped because the field is one byte: 300 is stored as 255, where a plain cast would
            // leave 44.
            block[offsets[speed]] = uint8_t(std::min<int64_t>(std::llabs(value), 0xFF));
        }
        return true;
    }
    return false;
}

bool v4l2FromBlock(const V4l2Mapping& mapping, const uint8_t* block, int64_t* values) {
    size_t offsets[4];
    offsetsOf(mapping, offsets);
    switch (mapping.conversion) {
    case V4l2Conversion::SameNumbers:
        // The sign flag matters when reading: the bytes FE FF mean -2 in an S2 field but 65534 in
        // a U2 one.
        for (size_t i = 0; i < mapping.fieldCount; ++i)
            values[i] = loadLittleEndian(block + offsets[i], mapping.fields[i].size,
                                         mapping.fields[i].isSigned);
        return true;
    case V4l2Conversion::ExposureMode:
        // Needs an exact match, so 0 or a combination such as 3 finds no entry and is refused.
        for (size_t entry = 0; entry < std::size(kExposureModeBits); ++entry)
            if (kExposureModeBits[entry] == block[0]) {
                values[0] = int64_t(entry);
                return true;
            }
        return false;
    case V4l2Conversion::DirectionSpeed: {
        // Marks the fields some control carries, so that the rest can be checked below.
        bool used[4] = {};
        for (size_t id = 0; id < mapping.idCount; ++id) {
            size_t direction = 0, speed = 0;
            directionAndSpeed(mapping, id, direction, speed);
            used[direction] = used[speed] = true;
            const int8_t sign = int8_t(block[offsets[direction]]);
            const int64_t size = block[offsets[speed]];
            // A direction of 0 means stop, whatever the speed byte holds.
            values[id] = sign > 0 ? size : sign < 0 ? -size : 0;
        }
        // A nonzero byte that no control carries would be lost silently, so the block is refused.
        // By then `values` is already filled, and the caller must ignore it.
        for (size_t i = 0; i < mapping.fieldCount; ++i)
            if (!used[i] && block[offsets[i]] != 0)
                return false;
        return true;
    }
    }
    return false;
}

} // namespace usb
