/*
 * Checks the table that translates between UVC control blocks, addressed by unit and selector, and
 * V4L2 control ids; no device is involved. The first tests pin which ids and block sizes an
 * address maps to and which catalogue rows have no mapping, then compare the field layouts with
 * the catalogue's type strings. The later ones push values through v4l2FromBlock and
 * blockFromV4l2, for exposure modes and for relative speeds. A lookup returns null when there is
 * no mapping, so tests that dereference it at once rely on rows the parameterised table also
 * covers.
 */
#include "camera/usb/V4l2ControlMap.h"

#include "camera/UVCControllerControls.h"
#include "camera/UVCType.h"
#include "camera/usb/UsbHost.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// An address and what it must map to. The order of ids counts, pan before tilt for example, and
// byteSize is the whole UVC block: two 4-byte fields make 8 for pan-tilt-abs.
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
    // Fatal, because the lines below dereference the mapping.
    ASSERT_NE(mapping, nullptr) << c.control;
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < mapping->idCount; ++i)
        ids.push_back(mapping->ids[i]);
    EXPECT_EQ(ids, c.ids) << c.control;
    EXPECT_EQ(mapping->byteSize(), c.byteSize) << c.control;
}

// The unit is part of the key: selector 0x02 is auto-exposure-mode on unit 1 but brightness on
// unit 2. The number of ids does not follow from the number of bytes either: zoom-rel folds three
// bytes into one id, while white-balance-component spreads four over two.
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
            "white-balance-component", 2, 0x0C, {V4L2_CID_BLUE_BALANCE, V4L2_CID_RED_BALANCE}, 4},
        MappingCase{"auto-exposure-mode", 1, 0x02, {V4L2_CID_EXPOSURE_AUTO}, 1},
        MappingCase{"iris-rel", 1, 0x0A, {V4L2_CID_IRIS_RELATIVE}, 1},
        MappingCase{"zoom-rel", 1, 0x0C, {V4L2_CID_ZOOM_CONTINUOUS}, 3},
        MappingCase{"pan-tilt-rel", 1, 0x0E, {V4L2_CID_PAN_SPEED, V4L2_CID_TILT_SPEED}, 4}));

// What uvcvideo offers no V4L2 control for stays out, and so does a selector of another unit.
TEST(V4l2Mapping, TheControlsUvcvideoLacksHaveNone) {
    std::vector<std::string> unreachable;
    for (const auto& row : UVCControllerControls)
        if (!usb::v4l2MappingFor(uint8_t(row.unitId), uint8_t(row.selector)))
            unreachable.push_back(row.name);
    // The names are collected in catalogue order, so reordering those rows fails this comparison
    // as well as adding or losing a mapping.
    EXPECT_EQ(unreachable,
              (std::vector<std::string>{"scanning-mode", "exposure-time-rel", "focus-rel",
                                        "roll-abs", "roll-rel", "auto-white-balance-component",
                                        "digital-multiplier", "digital-multiplier-limit",
                                        "analog-video-standard", "analog-lock-status"}));
    EXPECT_EQ(usb::v4l2MappingFor(3, 0x0D), nullptr);
    EXPECT_EQ(usb::v4l2MappingFor(1, 0x00), nullptr);
}

// The map's idea of each block and the catalogue's type string must be the same layout, or
// values would land in the wrong bytes.
TEST(V4l2Mapping, AgreesWithTheCatalogueTypes) {
    // Receives the number of mappings through the reference; the returned table itself is not
    // needed. The loop counts from the catalogue's side, and equal totals at the end show that no
    // mapping lacks a row.
    size_t count = 0;
    usb::v4l2Mappings(count);
    size_t checked = 0;
    for (const auto& row : UVCControllerControls) {
        const usb::V4l2Mapping* mapping =
            usb::v4l2MappingFor(uint8_t(row.unitId), uint8_t(row.selector));
        if (!mapping)
            continue;
        SCOPED_TRACE(row.name);
        ++checked;
        auto type = UVCType::uvcTypeWithCString(row.typeString);
        ASSERT_TRUE(type);
        // Fatal, since the loop below uses one index for both field lists.
        ASSERT_EQ(mapping->fieldCount, type->fieldCount());
        EXPECT_EQ(mapping->byteSize(), type->byteSize());
        for (size_t i = 0; i < mapping->fieldCount; ++i) {
            const UVCTypeComponentType component = type->fieldTypeAtIndex(i);
            EXPECT_EQ(mapping->fields[i].size, UVCTypeComponentByteSize(component)) << i;
            // Signedness decides how a field widens to 64 bits: the bytes EC FF are -20 as a
            // signed 16-bit field but 65516 as an unsigned one.
            const bool isSigned = component == kUVCTypeComponentTypeSInt8 ||
                                  component == kUVCTypeComponentTypeSInt16 ||
                                  component == kUVCTypeComponentTypeSInt32 ||
                                  component == kUVCTypeComponentTypeSInt64;
            EXPECT_EQ(mapping->fields[i].isSigned, isSigned) << i;
        }
    }
    EXPECT_EQ(checked, count) << "a mapping for a control the catalogue does not have";
}

// uvcvideo's menu entries V4L2_EXPOSURE_AUTO, _MANUAL, _SHUTTER_PRIORITY and
// _APERTURE_PRIORITY stand for the UVC mode bits 2, 1, 4 and 8.
TEST(V4l2Mapping, ExposureModeBitsAndMenuEntries) {
    const usb::V4l2Mapping& mode = *usb::v4l2MappingFor(1, 0x02);
    const std::pair<uint8_t, int64_t> pairs[] = {{1, V4L2_EXPOSURE_MANUAL},
                                                 {2, V4L2_EXPOSURE_AUTO},
                                                 {4, V4L2_EXPOSURE_SHUTTER_PRIORITY},
                                                 {8, V4L2_EXPOSURE_APERTURE_PRIORITY}};
    for (const auto& [bit, entry] : pairs) {
        SCOPED_TRACE(int(bit));
        // Starts at -1 because 0 is a real entry, V4L2_EXPOSURE_AUTO; an output left unwritten
        // would otherwise pass for bit 2.
        int64_t value = -1;
        ASSERT_TRUE(usb::v4l2FromBlock(mode, &bit, &value));
        EXPECT_EQ(value, entry);
        uint8_t block = 0;
        ASSERT_TRUE(usb::blockFromV4l2(mode, usb::GET_CUR, &entry, &block));
        EXPECT_EQ(block, bit);
    }
    // No bit, two bits, a single bit above the four modes, and all bits: a block converts only
    // when it names exactly one known mode.
    for (const uint8_t notOneMode : {0, 3, 16, 0xFF}) {
        int64_t value = 0;
        EXPECT_FALSE(usb::v4l2FromBlock(mode, &notOneMode, &value)) << int(notOneMode);
    }
    // The menu entries run from 0 to 3, so 4 is the first without a mode bit.
    const int64_t beyond = 4;
    uint8_t block = 0;
    EXPECT_FALSE(usb::blockFromV4l2(mode, usb::GET_CUR, &beyond, &block));
}

// Both forms of one setting: values holds a signed speed per V4L2 id, block the UVC bytes. The
// request is part of the case because a default is laid out differently from a current value.
struct SpeedCase {
    const char* what;
    uint8_t selector, request;
    std::vector<int64_t> values;
    std::vector<uint8_t> block;
};

class DirectionAndSpeed : public testing::TestWithParam<SpeedCase> {};

// A relative control's direction and speed bytes are one signed V4L2 speed, as uvcvideo
// reads and writes them.
TEST_P(DirectionAndSpeed, AreOneSignedSpeed) {
    const auto& c = GetParam();
    const usb::V4l2Mapping& mapping = *usb::v4l2MappingFor(1, c.selector);
    // The filler exposes any byte the conversion leaves unwritten, such as the middle byte of
    // zoom, which must become 0.
    std::vector<uint8_t> block(mapping.byteSize(), 0xEE);
    ASSERT_TRUE(usb::blockFromV4l2(mapping, c.request, c.values.data(), block.data()));
    EXPECT_EQ(block, c.block);
    // Other requests need not convert back to the same numbers: a default of 4 carries direction
    // 0, and 300 has been cut to 255.
    if (c.request == usb::GET_CUR) {
        std::vector<int64_t> back(mapping.idCount, 99);
        ASSERT_TRUE(usb::v4l2FromBlock(mapping, c.block.data(), back.data()));
        EXPECT_EQ(back, c.values);
    }
}

// The sign becomes the direction byte (0xFF negative, 1 positive, 0 still) and the magnitude the
// speed byte, so {-3, 5} gives FF 03 01 05. GET_DEF keeps direction 0 even with speed 4. Zoom has
// a zero byte between the two, and a speed of 300 saturates at 0xFF.
INSTANTIATE_TEST_SUITE_P(
    Blocks, DirectionAndSpeed,
    testing::Values(SpeedCase{"pan left, tilt up", 0x0E, usb::GET_CUR, {-3, 5}, {0xFF, 3, 1, 5}},
                    SpeedCase{"pan-tilt still", 0x0E, usb::GET_CUR, {0, 0}, {0, 0, 0, 0}},
                    SpeedCase{"pan-tilt minimum", 0x0E, usb::GET_MIN, {-1, -1}, {0xFF, 1, 0xFF, 1}},
                    SpeedCase{"pan-tilt maximum", 0x0E, usb::GET_MAX, {10, 8}, {1, 10, 1, 8}},
                    SpeedCase{"pan-tilt default", 0x0E, usb::GET_DEF, {4, 4}, {0, 4, 0, 4}},
                    SpeedCase{"zoom out", 0x0C, usb::GET_CUR, {-7}, {0xFF, 0, 7}},
                    SpeedCase{"zoom in", 0x0C, usb::GET_CUR, {2}, {1, 0, 2}},
                    SpeedCase{"zoom maximum", 0x0C, usb::GET_MAX, {7}, {1, 0, 7}},
                    SpeedCase{"zoom beyond a byte", 0x0C, usb::GET_MAX, {300}, {1, 0, 0xFF}}),
    testsupport::NameFromWhat());

TEST(V4l2Mapping, DigitalZoomDoesNotTravel) {
    const usb::V4l2Mapping& zoom = *usb::v4l2MappingFor(1, 0x0C);
    // The middle byte is set here. A single signed speed has no place for it, so the conversion
    // fails instead of dropping it.
    const uint8_t digital[] = {1, 1, 3};
    int64_t value = 0;
    EXPECT_FALSE(usb::v4l2FromBlock(zoom, digital, &value));
}

} // namespace
