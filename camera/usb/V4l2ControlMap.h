#pragma once

// Which V4L2 controls the kernel's uvcvideo driver maps to a UVC control, for the controls
// whose V4L2 value is the same number as the UVC value, and how those values sit in the
// little-endian UVC data block.

#include "camera/usb/LittleEndian.h"

#include <cstddef>
#include <cstdint>

namespace usb {

// One field of a UVC data block carried by one V4L2 control.
struct V4l2Field {
    uint32_t id = 0;  // V4L2_CID_...
    uint8_t size = 0; // bytes in the UVC block
    bool isSigned = false;
};

struct V4l2Mapping {
    uint8_t unitId = 0;
    uint8_t selector = 0;
    V4l2Field fields[2];
    size_t fieldCount = 0;

    // The UVC block's byte size: the fields in order, without gaps.
    size_t byteSize() const;
};

// The mapping of the camera terminal (unit 1) or processing unit (unit 2) control with that
// selector; nullptr when uvcvideo offers no V4L2 control with the same values.
const V4l2Mapping* v4l2MappingFor(uint8_t unitId, uint8_t selector);

} // namespace usb
