/*
 * Checks the lookup that turns a unit id and selector into the V4L2 controls that carry the same
 * values. A parameterised test walks a table of pairs that have a mapping and compares control ids
 * and total byte size. Two plain tests then cover pairs that must give null, and whether fields
 * are signed. Each case hands over only numbers and reads the mapping through the returned
 * pointer.
 */
#include "camera/usb/V4l2ControlMap.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <vector>

namespace {

// One expected row. The ids stand in field order, because whole vectors are compared, and byteSize
// counts all fields together: pan-tilt-abs expects pan, then tilt, in 8 bytes.
struct MappingCase {
    const char* control;
    uint8_t unitId, selector;
    std::vector<uint32_t> ids;
    size_t byteSize;
};

class V4l2MappingTable : public testing::TestWithParam<MappingCase> {};

TEST_P(V4l2MappingTable, MapsToTheControlsWithTheSameValues) {
    const auto& c = GetParam();
    const usb::V4l2Mapping* mapping = usb::v4l2MappingFor(c.unitId, c.selector);
    // Ends this case before a null mapping is dereferenced below; the streamed name tells which
    // row failed.
    ASSERT_NE(mapping, nullptr) << c.control;
    std::vector<uint32_t> ids;
    // Copying fieldCount ids makes a missing, extra or swapped field fail: white-balance-component
    // must give blue, then red.
    for (size_t i = 0; i < mapping->fieldCount; ++i)
        ids.push_back(mapping->fields[i].id);
    EXPECT_EQ(ids, c.ids) << c.control;
    EXPECT_EQ(mapping->byteSize(), c.byteSize) << c.control;
}

INSTANTIATE_TEST_SUITE_P(
    Catalogue, V4l2MappingTable,
    testing::Values(
        MappingCase{"pan-tilt-abs", 1, 0x0D, {V4L2_CID_PAN_ABSOLUTE, V4L2_CID_TILT_ABSOLUTE}, 8},
        MappingCase{"zoom-abs", 1, 0x0B, {V4L2_CID_ZOOM_ABSOLUTE}, 2},
        MappingCase{"focus-abs", 1, 0x06, {V4L2_CID_FOCUS_ABSOLUTE}, 2},
        MappingCase{"auto-focus", 1, 0x08, {V4L2_CID_FOCUS_AUTO}, 1},
        MappingCase{"exposure-time-abs", 1, 0x04, {V4L2_CID_EXPOSURE_ABSOLUTE}, 4},
        MappingCase{"privacy", 1, 0x11, {V4L2_CID_PRIVACY}, 1},
        MappingCase{"backlight-compensation", 2, 0x01, {V4L2_CID_BACKLIGHT_COMPENSATION}, 2},
        MappingCase{"brightness", 2, 0x02, {V4L2_CID_BRIGHTNESS}, 2},
        MappingCase{"contrast", 2, 0x03, {V4L2_CID_CONTRAST}, 2},
        MappingCase{"gain", 2, 0x04, {V4L2_CID_GAIN}, 2},
        MappingCase{"power-line-frequency", 2, 0x05, {V4L2_CID_POWER_LINE_FREQUENCY}, 1},
        MappingCase{"hue", 2, 0x06, {V4L2_CID_HUE}, 2},
        MappingCase{"saturation", 2, 0x07, {V4L2_CID_SATURATION}, 2},
        MappingCase{"sharpness", 2, 0x08, {V4L2_CID_SHARPNESS}, 2},
        MappingCase{"gamma", 2, 0x09, {V4L2_CID_GAMMA}, 2},
        MappingCase{"white-balance-temp", 2, 0x0A, {V4L2_CID_WHITE_BALANCE_TEMPERATURE}, 2},
        MappingCase{"auto-white-balance-temp", 2, 0x0B, {V4L2_CID_AUTO_WHITE_BALANCE}, 1},
        MappingCase{
            "white-balance-component", 2, 0x0C, {V4L2_CID_BLUE_BALANCE, V4L2_CID_RED_BALANCE}, 4}));

// Selectors mean something only together with their unit: 0x0D maps on unit 1 but gives null on
// units 2 and 3.
TEST(V4l2Mapping, ControlsWithOtherNumbersOrOtherUnitsHaveNone) {
    EXPECT_EQ(usb::v4l2MappingFor(1, 0x02), nullptr); // auto-exposure mode: a menu, not the bits
    EXPECT_EQ(usb::v4l2MappingFor(1, 0x0E), nullptr); // pan-tilt-rel
    EXPECT_EQ(usb::v4l2MappingFor(2, 0x0D), nullptr); // shares its V4L2 control with 0x0B
    EXPECT_EQ(usb::v4l2MappingFor(3, 0x0D), nullptr); // pan-tilt selector on another unit
    EXPECT_EQ(usb::v4l2MappingFor(1, 0x00), nullptr);
}

TEST(V4l2Mapping, SignednessFollowsTheUvcLayout) {
    const auto* panTilt = usb::v4l2MappingFor(1, 0x0D);
    ASSERT_NE(panTilt, nullptr);
    // Pan and tilt are separate fields, so each carries its own flag.
    EXPECT_TRUE(panTilt->fields[0].isSigned && panTilt->fields[1].isSigned);
    EXPECT_TRUE(usb::v4l2MappingFor(2, 0x02)->fields[0].isSigned);  // brightness S2
    EXPECT_FALSE(usb::v4l2MappingFor(1, 0x0B)->fields[0].isSigned); // zoom U2
}

} // namespace
