#include "camera/usb/V4l2ControlMap.h"

#include <linux/videodev2.h>

namespace usb {
namespace {

constexpr uint8_t kCameraTerminal = 1, kProcessingUnit = 2;

// Left out on purpose: controls uvcvideo maps with other numbers (auto-exposure mode as a
// menu, the relative and speed controls) or maps twice (both auto white balance controls
// become V4L2_CID_AUTO_WHITE_BALANCE).
constexpr V4l2Mapping kMappings[] = {
    {kCameraTerminal, 0x03, {{V4L2_CID_EXPOSURE_AUTO_PRIORITY, 1, false}}, 1},
    {kCameraTerminal, 0x04, {{V4L2_CID_EXPOSURE_ABSOLUTE, 4, false}}, 1},
    {kCameraTerminal, 0x06, {{V4L2_CID_FOCUS_ABSOLUTE, 2, false}}, 1},
    {kCameraTerminal, 0x08, {{V4L2_CID_FOCUS_AUTO, 1, false}}, 1},
    {kCameraTerminal, 0x09, {{V4L2_CID_IRIS_ABSOLUTE, 2, false}}, 1},
    {kCameraTerminal, 0x0B, {{V4L2_CID_ZOOM_ABSOLUTE, 2, false}}, 1},
    {kCameraTerminal,
     0x0D,
     {{V4L2_CID_PAN_ABSOLUTE, 4, true}, {V4L2_CID_TILT_ABSOLUTE, 4, true}},
     2},
    {kCameraTerminal, 0x11, {{V4L2_CID_PRIVACY, 1, false}}, 1},
    {kProcessingUnit, 0x01, {{V4L2_CID_BACKLIGHT_COMPENSATION, 2, false}}, 1},
    {kProcessingUnit, 0x02, {{V4L2_CID_BRIGHTNESS, 2, true}}, 1},
    {kProcessingUnit, 0x03, {{V4L2_CID_CONTRAST, 2, false}}, 1},
    {kProcessingUnit, 0x04, {{V4L2_CID_GAIN, 2, false}}, 1},
    {kProcessingUnit, 0x05, {{V4L2_CID_POWER_LINE_FREQUENCY, 1, false}}, 1},
    {kProcessingUnit, 0x06, {{V4L2_CID_HUE, 2, true}}, 1},
    {kProcessingUnit, 0x07, {{V4L2_CID_SATURATION, 2, false}}, 1},
    {kProcessingUnit, 0x08, {{V4L2_CID_SHARPNESS, 2, false}}, 1},
    {kProcessingUnit, 0x09, {{V4L2_CID_GAMMA, 2, false}}, 1},
    {kProcessingUnit, 0x0A, {{V4L2_CID_WHITE_BALANCE_TEMPERATURE, 2, false}}, 1},
    {kProcessingUnit, 0x0B, {{V4L2_CID_AUTO_WHITE_BALANCE, 1, false}}, 1},
    {kProcessingUnit,
     0x0C,
     {{V4L2_CID_BLUE_BALANCE, 2, false}, {V4L2_CID_RED_BALANCE, 2, false}},
     2},
    {kProcessingUnit, 0x10, {{V4L2_CID_HUE_AUTO, 1, false}}, 1},
};

} // namespace

size_t V4l2Mapping::byteSize() const {
    size_t total = 0;
    for (size_t i = 0; i < fieldCount; ++i)
        total += fields[i].size;
    return total;
}

const V4l2Mapping* v4l2MappingFor(uint8_t unitId, uint8_t selector) {
    for (const auto& mapping : kMappings)
        if (mapping.unitId == unitId && mapping.selector == selector)
            return &mapping;
    return nullptr;
}

} // namespace usb
