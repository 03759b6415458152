#pragma once

// Which V4L2 controls the kernel's uvcvideo driver offers for a UVC control, how the
// control's little-endian UVC data block is laid out, and how the block's numbers and the
// V4L2 values turn into each other.

#include "camera/usb/LittleEndian.h"

#include <cstddef>
#include <cstdint>

namespace usb {

// How the numbers of the UVC block and of the V4L2 controls correspond.
enum class V4l2Conversion {
    // Field i of the block is the value of V4L2 control i.
    SameNumbers,
    // The block's one byte is a UVC mode bit (1 manual, 2 auto, 4 shutter priority,
    // 8 aperture priority); the V4L2 value is the menu entry uvcvideo shows for it.
    ExposureMode,
    // Each V4L2 control is one signed speed: the sign is the block's direction field (S1:
    // 1, 0 or -1), the size the unsigned speed field that follows it. Other fields between
    // them (zoom's digital-zoom) are 0.
    DirectionSpeed,
};

// One field of the UVC block.
struct V4l2Field {
    uint8_t size = 0; // bytes
    bool isSigned = false;
};

struct V4l2Mapping {
    uint8_t unitId = 0;
    uint8_t selector = 0;
    V4l2Conversion conversion = V4l2Conversion::SameNumbers;
    V4l2Field fields[4];
    size_t fieldCount = 0;
    uint32_t ids[2] = {}; // V4L2_CID_...
    size_t idCount = 0;

    // The UVC block's byte size: the fields in order, without gaps.
    size_t byteSize() const;
};

// The mapping of the catalogue's camera terminal (unit 1) or processing unit (unit 2) control with
// that selector; nullptr when uvcvideo offers no V4L2 control for it.
const V4l2Mapping* v4l2MappingFor(uint8_t unitId, uint8_t selector);

// Every mapping, in catalogue order.
const V4l2Mapping* v4l2Mappings(size_t& count);

// The UVC block that answers `request` (GET_CUR, or GET_MIN, GET_MAX, GET_RES, GET_DEF from
// the V4L2 minimum, maximum, step and default), from the V4L2 values, one per id. False when
// a value has no UVC counterpart (a menu entry outside the four modes).
bool blockFromV4l2(const V4l2Mapping& mapping, uint8_t request, const int64_t* values,
                   uint8_t* block);
// The V4L2 values, one per id, that SET_CUR of `block` writes. False when the block holds
// what V4L2 cannot carry: a mode that is not one bit, or digital zoom.
bool v4l2FromBlock(const V4l2Mapping& mapping, const uint8_t* block, int64_t* values);

// The UVC mode bit of V4L2_CID_EXPOSURE_AUTO's menu entry; 0 for an entry beyond the four.
uint8_t exposureModeBit(int64_t menuEntry);

} // namespace usb
