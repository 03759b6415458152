/*
 * Checks the control table against a separate list of byte sizes, then the name lookups built on
 * it, then which controls a camera is said to lack. The first two tests need no device: they parse
 * the type string of each row and query static functions of UVCController. The last one passes
 * hand-built descriptor blocks through controllerWith into a simulated camera, so the answers
 * depend on those bytes alone. Row order is part of what is checked, because a lookup returns the
 * row's index and the unit changes at a fixed row.
 */
#include "camera/UVCControllerControls.h"
#include "camera/UVCController.h"

#include "CameraTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using cameratest::inputTerminal;
using cameratest::processingUnit;
using cameratest::videoControlBlock;

// Byte sizes of the control layouts in the USB Video Class specification, by selector.
const std::map<std::string, uint64_t> uvcLayoutSizes = {
    {"scanning-mode", 1},
    {"auto-exposure-mode", 1},
    {"auto-exposure-priority", 1},
    {"exposure-time-abs", 4},
    {"exposure-time-rel", 1},
    {"focus-abs", 2},
    {"focus-rel", 2},
    {"auto-focus", 1},
    {"iris-abs", 2},
    {"iris-rel", 1},
    {"zoom-abs", 2},
    {"zoom-rel", 3},
    {"pan-tilt-abs", 8},
    {"pan-tilt-rel", 4},
    {"roll-abs", 2},
    {"roll-rel", 2},
    {"privacy", 1},
    {"backlight-compensation", 2},
    {"brightness", 2},
    {"contrast", 2},
    {"gain", 2},
    {"power-line-frequency", 1},
    {"hue", 2},
    {"saturation", 2},
    {"sharpness", 2},
    {"gamma", 2},
    {"white-balance-temp", 2},
    {"auto-white-balance-temp", 1},
    {"white-balance-component", 4},
    {"auto-white-balance-component", 1},
    {"digital-multiplier", 2},
    {"digital-multiplier-limit", 2},
    {"auto-hue", 1},
    {"analog-video-standard", 1},
    {"analog-lock-status", 1},
};

TEST(UVCControllerControls, EveryRowParsesToItsUVCLayout) {
    // 35 is 17 terminal rows plus 18 processing unit rows. A new row also needs an entry in
    // uvcLayoutSizes and new counts in NameLookups.
    ASSERT_EQ(UVCControllerControls.size(), 35u);
    std::set<std::pair<uint32_t, uint32_t>> addresses;
    for (size_t i = 0; i < UVCControllerControls.size(); ++i) {
        const auto& row = UVCControllerControls[i];
        SCOPED_TRACE(row.name);
        // The parser reports rejected text on stderr, so a row that warns fails here too. The
        // capture is taken back before the first ASSERT, because returning with it still running
        // would break the next capture.
        testing::internal::CaptureStderr();
        const auto type = UVCType::uvcTypeWithCString(row.typeString);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        ASSERT_NE(type, nullptr);
        // Checked before at(), which would throw for a name without an entry and end the test
        // without saying which expectation failed.
        ASSERT_TRUE(uvcLayoutSizes.count(row.name));
        EXPECT_EQ(type->byteSize(), uvcLayoutSizes.at(row.name));
        EXPECT_EQ(row.unitId, i < 17 ? 1u : 2u);
        // insert gives false in second when the pair is already there, so no two rows may address
        // the same control. The pair is needed because a selector has meaning only within its
        // unit.
        EXPECT_TRUE(addresses.insert({row.unitId, row.selector}).second);
        EXPECT_EQ(UVCController::controlIndexForString(row.name), i);
    }
}

TEST(UVCControllerControls, NameLookups) {
    const struct {
        const char* name;
        uint64_t index;
    } cases[] = {
        {UVCTerminalControlPanTiltAbsolute, 12},
        {"zoom-abs", 10},
        {"analog-lock-status", 34},
        {"scanning-mode", 0},
        {"Pan-Tilt-Abs", kUVCNotFound},
        {"Zoom-Abs", kUVCNotFound},
        {"", kUVCNotFound},
        {"pan-tilt-abs ", kUVCNotFound},
    };
    // Names must match exactly: a capital letter or a trailing blank is enough for kUVCNotFound,
    // unlike field names in UVCType, which ignore case.
    for (const auto& c : cases)
        EXPECT_EQ(UVCController::controlIndexForString(c.name), c.index) << c.name;

    const auto& names = UVCController::controlStrings();
    // Equal addresses show that the list is one shared object and is not built anew for each call.
    EXPECT_EQ(&names, &UVCController::controlStrings());
    std::set<std::string> expected;
    for (const auto& row : UVCControllerControls)
        expected.insert(row.name);
    // The size is compared apart from the set below, which would hide a name listed twice.
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), expected);

    EXPECT_EQ(UVCController::controlMapping().size(), 35u);
    EXPECT_EQ(UVCController::terminalControlEnableMapping().size(), 17u);
    EXPECT_EQ(UVCController::processingUnitControlEnableMapping().size(), 18u);
    // The mapped value is a bit number in bmControls: 17 is bit 1 of byte 2, so a unit that sends
    // only two bytes cannot offer this control.
    EXPECT_EQ(UVCController::terminalControlEnableMapping().at("auto-focus"), 17u);
    EXPECT_EQ(UVCController::processingUnitControlEnableMapping().at("analog-lock-status"), 17u);
}

std::shared_ptr<UVCController> controllerWith(std::vector<uint8_t> descriptors) {
    auto camera = std::make_shared<usb::SimulatedCamera>(usb::SimulatedCamera::Identity{},
                                                         std::move(descriptors));
    return UVCController::uvcControllerWithService(camera);
}

struct AvailabilityCase {
    const char* situation;
    std::vector<uint8_t> descriptors;
    std::vector<const char*> available;
    std::vector<const char*> notAvailable;
};

TEST(UVCControllerControls, AvailabilityFollowsBmControls) {
    // Bits count from the low end of byte 0. In 0x0A 0x0A, byte 1 sets bits 9 and 11, zoom-abs and
    // pan-tilt-abs, while 0x08 there leaves only bit 11. For the processing unit, 0x1B sets bits
    // 0, 1, 3 and 4, so hue at bit 2 is missing.
    const AvailabilityCase cases[] = {
        {"terminal 0x0A 0x0A 0x00",
         videoControlBlock({inputTerminal({0x0A, 0x0A, 0x00})}),
         {"auto-exposure-mode", "exposure-time-abs", "zoom-abs", "pan-tilt-abs"},
         {"auto-focus", "scanning-mode", "privacy", "zoom-rel"}},
        {"terminal 0x00 0x08 0x00",
         videoControlBlock({inputTerminal({0x00, 0x08, 0x00})}),
         {"pan-tilt-abs"},
         {"zoom-abs"}},
        {"terminal 0xFF 0xFF: byte 2 does not exist",
         videoControlBlock({inputTerminal({0xFF, 0xFF})}),
         {"scanning-mode", "roll-rel", "pan-tilt-abs"},
         {"auto-focus", "privacy"}},
        {"no processing unit: none of its controls",
         videoControlBlock({inputTerminal({0x00, 0x00, 0x00})}),
         {},
         {"brightness", "analog-lock-status", "white-balance-component", "pan-tilt-abs"}},
        {"processing unit 0x1B 0x00, no camera terminal",
         videoControlBlock({processingUnit({0x1B, 0x00})}),
         {"brightness", "contrast", "saturation", "sharpness"},
         {"hue", "gain", "analog-lock-status", "pan-tilt-abs"}},
        {"processing unit with bControlSize 0",
         videoControlBlock({inputTerminal({0x00, 0x0A, 0x00}), processingUnit({})}),
         {"pan-tilt-abs", "zoom-abs"},
         {"brightness", "backlight-compensation"}},
        {"no header: everything known", {}, {"pan-tilt-abs", "zoom-abs", "brightness"}, {}},
        {"unknown names never",
         usb::SimulatedCamera::ptzDescriptors(),
         {},
         {"Zoom-Abs", "", "tilt"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const auto controller = controllerWith(c.descriptors);
        ASSERT_NE(controller, nullptr);
        for (const char* name : c.available)
            EXPECT_FALSE(controller->controlIsNotAvailable(name)) << name;
        for (const char* name : c.notAvailable)
            EXPECT_TRUE(controller->controlIsNotAvailable(name)) << name;
    }
}

} // namespace
