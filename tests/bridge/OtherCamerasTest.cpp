// Cameras other than the supported one, built from real webcams' descriptors: they move in
// degrees (3600 arc-seconds), zoom in their own units by a share of their range, and a
// camera that lacks pan-tilt or zoom leaves that axis alone where a recall or a reading
// allows it. Which camera a call goes to follows one rule, the same for window and tool.

#include "bridge/CameraSession.h"

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/UVCController.h"
#include "tests/camera/RealCameras.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

using bridge::CameraSession;

namespace {

// The webcam with pan-tilt-abs and zoom-abs among the real descriptor sets.
constexpr const char* kPtzWebcam = "webcam-pu3-no-unit2.bin";

// Clears bmControls bit `bit` of the camera terminal in a class-specific block.
std::vector<uint8_t> withoutTerminalControl(std::vector<uint8_t> block, int bit) {
    for (size_t at = 0; at + 2 < block.size() && block[at] != 0; at += block[at])
        if (block[at + 2] == 0x02 && block[at + 4] == 0x01 && block[at + 5] == 0x02)
            block[at + 15 + size_t(bit / 8)] &= uint8_t(~(1u << (bit % 8)));
    return block;
}

constexpr int kPanTiltAbsoluteBit = 11;
constexpr int kZoomAbsoluteBit = 9;

struct Webcam {
    std::optional<int> lacking = std::nullopt; // a bmControls bit cleared
    std::string serial = "W1";
    uint32_t locationId = 0x01300000;
};

std::shared_ptr<usb::SimulatedCamera> webcam(const Webcam& made = {}) {
    const auto& real = cameratest::realCameras().front();
    EXPECT_STREQ(real.file, kPtzWebcam);
    usb::SimulatedCamera::Identity identity;
    identity.vendorId = real.vendorId;
    identity.productId = real.productId;
    identity.locationId = made.locationId;
    identity.name = "PTZ Webcam";
    identity.serial = made.serial;
    auto block = cameratest::videoControlBlockOf(cameratest::fixtureBytes(real.file));
    if (made.lacking)
        block = withoutTerminalControl(block, *made.lacking);
    auto camera = std::make_shared<usb::SimulatedCamera>(identity, block);
    auto field = [](std::initializer_list<int64_t> values, size_t width) {
        return usb::packLittleEndian(values, width);
    };
    // Pan ±170°, tilt ±90° in steps of one degree, as such cameras report; zoom 100 to 500.
    camera->setControl(real.terminalId, 0x0D,
                       {0x03, field({-612000, -324000}, 4), field({612000, 324000}, 4),
                        field({3600, 3600}, 4), field({0, 0}, 4), field({0, 0}, 4)});
    camera->setControl(
        real.terminalId, 0x0B,
        {0x03, field({100}, 2), field({500}, 2), field({1}, 2), field({100}, 2), field({100}, 2)});
    return camera;
}

// The values a camera was sent by SET_CUR, per selector, in order.
std::vector<std::vector<uint8_t>> writesTo(const usb::SimulatedCamera& camera, uint8_t selector) {
    std::vector<std::vector<uint8_t>> writes;
    for (const auto& entry : camera.requests())
        if (entry.setup.bRequest == usb::SET_CUR && entry.setup.wValue >> 8 == selector)
            writes.push_back(entry.data);
    return writes;
}

class OtherCameras : public testing::Test {
protected:
    testsupport::SimulatedBus bus;
    testsupport::ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
    CameraSession tool{bus.host, CameraSession::Keeping::ForCommand};
    CameraSession window{bus.host};
};

TEST_F(OtherCameras, WhatTheRealDescriptorsAdvertiseDecidesWhetherACameraMoves) {
    struct Case {
        const char* file;
        std::optional<int> lacking;
        bool moves, panTilt, zoom;
    };
    for (const Case& c : {Case{"webcam-pu3-no-unit2.bin", std::nullopt, true, true, true},
                          Case{"webcam-pu3-no-unit2.bin", kPanTiltAbsoluteBit, true, false, true},
                          Case{"webcam-pu3-no-unit2.bin", kZoomAbsoluteBit, true, true, false},
                          Case{"webcam-ot2-pu3.bin", std::nullopt, false, false, false},
                          Case{"webcam-pu2.bin", std::nullopt, false, false, false}}) {
        SCOPED_TRACE(std::string(c.file) + (c.lacking ? " lacking a bit" : ""));
        auto block = cameratest::videoControlBlockOf(cameratest::fixtureBytes(c.file));
        if (c.lacking)
            block = withoutTerminalControl(block, *c.lacking);
        auto camera = std::make_shared<usb::SimulatedCamera>(
            usb::SimulatedCamera::Identity{.vendorId = 0x046D, .productId = 0x0001}, block);
        auto controller = UVCController::uvcControllerWithService(camera);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(canMove(*controller), c.moves);
        const CameraIdentity identity = identityOf(*controller);
        EXPECT_EQ(identity.panTilt, c.panTilt);
        EXPECT_EQ(identity.zoom, c.zoom);
        EXPECT_FALSE(identity.supported);
        // Deciding it asked the camera nothing.
        EXPECT_TRUE(camera->requests().empty());
    }
}

TEST_F(OtherCameras, MovePanEightWritesEightDegrees) {
    auto camera = bus.addCamera(webcam());
    EXPECT_TRUE(MovePanTilt(tool, 8, 0));
    EXPECT_EQ(writesTo(*camera, 0x0D),
              (std::vector<std::vector<uint8_t>>{usb::packLittleEndian({28800, 0}, 4)}));
    // Read back as 8 degrees, and a button press left adds the supported camera's 8 again.
    EXPECT_EQ(*Norq_GetPanTiltPosition(tool), (PanTiltPosition{8, 0}));
    EXPECT_TRUE(runMove(window, Move::Left, MoveSize::Button));
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(0, 0));
    EXPECT_TRUE(runMove(window, Move::Down, MoveSize::Menu));
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(0, -3600));
}

TEST_F(OtherCameras, ASceneRecallsInDegreesAndItsOwnZoom) {
    auto camera = bus.addCamera(webcam());
    EXPECT_TRUE(recallPosition(tool, {20, -5, 300}));
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(72000, -18000));
    EXPECT_EQ(testsupport::zoomOf(*camera), 300);
    EXPECT_EQ(*readScenePosition(tool), (ScenePosition{20, -5, 300}));
}

// A degree that is no whole step of the camera goes to the nearest step, halves away from 0.
TEST_F(OtherCameras, PanIsRoundedToTheCamerasStep) {
    auto camera = bus.addCamera(webcam());
    auto coarse = *camera->control(1, 0x0D);
    coarse.res = usb::packLittleEndian({7200, 7200}, 4);
    camera->setControl(1, 0x0D, coarse);
    EXPECT_TRUE(recallPosition(tool, {3, -3, 100}));
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(14400, -14400));
}

TEST_F(OtherCameras, ZoomStepsAreAShareOfTheRangeAndAtLeastTheResolution) {
    struct Case {
        int64_t minimum, maximum, resolution;
        MoveSize size;
        int expected; // after one step in from the minimum
    };
    for (const Case& c :
         {Case{100, 500, 1, MoveSize::Button, 120}, Case{100, 500, 1, MoveSize::Menu, 105},
          Case{0, 10, 1, MoveSize::Button, 1}, Case{0, 16384, 64, MoveSize::Menu, 192}}) {
        SCOPED_TRACE(std::to_string(c.maximum) + "/" + std::to_string(c.resolution));
        testsupport::SimulatedBus own;
        auto camera = own.addCamera(webcam());
        auto zoom = *camera->control(1, 0x0B);
        zoom.min = usb::packLittleEndian({c.minimum}, 2);
        zoom.max = usb::packLittleEndian({c.maximum}, 2);
        zoom.res = usb::packLittleEndian({c.resolution}, 2);
        zoom.cur = zoom.min;
        camera->setControl(1, 0x0B, zoom);
        CameraSession session(own.host);
        EXPECT_TRUE(runMove(session, Move::ZoomIn, c.size));
        EXPECT_EQ(testsupport::zoomOf(*camera), c.expected);
    }
}

TEST_F(OtherCameras, AZoomOnlyCameraRecallsAndReadsOnlyZoom) {
    auto camera = bus.addCamera(webcam({.lacking = kPanTiltAbsoluteBit}));
    EXPECT_TRUE(recallPosition(tool, {20, -5, 300}));
    EXPECT_TRUE(writesTo(*camera, 0x0D).empty());
    EXPECT_EQ(testsupport::zoomOf(*camera), 300);
    EXPECT_EQ(*readScenePosition(window), (ScenePosition{0, 0, 300}));
    EXPECT_FALSE(window.model().panTilt);
    // A pan asked for by name fails as a control the camera lacks, not as a missing camera.
    const auto moved = MovePanTilt(tool, 8, 0);
    ASSERT_FALSE(moved);
    EXPECT_TRUE(moved.failure().cameraFound);
    EXPECT_TRUE(writesTo(*camera, 0x0D).empty());
}

// The supported camera keeps its constants beside another camera.
TEST_F(OtherCameras, TheSupportedCameraKeepsItsScaleBesideAWebcam) {
    auto ptz = bus.addCamera(testsupport::kFineCamera);
    auto other = bus.addCamera(webcam());
    EXPECT_TRUE(recallPosition(window, {20, -5, 300}));
    EXPECT_EQ(testsupport::panTiltOf(*ptz).first, positionToCamera(20, PanStep));
    EXPECT_TRUE(other->requests().empty());
    window.setChoice({std::nullopt, "W1", {}});
    EXPECT_TRUE(recallPosition(window, {20, -5, 300}));
    EXPECT_EQ(testsupport::panTiltOf(*other), std::make_pair(72000, -18000));
}

struct ChoiceCase {
    const char* what;
    std::vector<const char*> attached; // "ptz", or a webcam's serial
    CameraChoice wanted;
    bool strict;
    const char* chosen; // nullptr: none
};

class CameraRule : public testing::TestWithParam<ChoiceCase> {
protected:
    testsupport::ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
};

TEST_P(CameraRule, PicksTheCameraTheRuleSays) {
    testsupport::SimulatedBus bus;
    uint32_t location = 0x01300000;
    for (const char* name : GetParam().attached) {
        if (std::string(name) == "ptz")
            bus.addCamera();
        else
            bus.addCamera(webcam({.serial = name, .locationId = location}));
        location += 0x00100000;
    }
    const auto chosen =
        chooseCamera(movableCameras(bus.host), GetParam().wanted, GetParam().strict);
    if (!GetParam().chosen) {
        EXPECT_EQ(chosen, nullptr);
        return;
    }
    ASSERT_NE(chosen, nullptr);
    const std::string got = chosen->vendorId() == 0x2574 ? "ptz" : *chosen->serialNumber();
    EXPECT_EQ(got, GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraRule,
    testing::Values(
        ChoiceCase{"LoneWebcam", {"W1"}, {}, false, "W1"},
        ChoiceCase{"SupportedByDefault", {"W1", "ptz", "W2"}, {}, false, "ptz"},
        ChoiceCase{"FirstWithoutTheSupported", {"W1", "W2"}, {}, false, "W1"},
        ChoiceCase{"BySerial", {"ptz", "W2"}, {std::nullopt, "W2", {}}, false, "W2"},
        ChoiceCase{"ByPort", {"ptz", "W2"}, {std::nullopt, {}, "1-4"}, false, "W2"},
        ChoiceCase{"NamedAndAbsentIsNone", {"ptz", "W2"}, {std::nullopt, "W9", {}}, false, nullptr},
        ChoiceCase{"ALoneCameraServesAnySetting", {"ptz"}, {std::nullopt, "W9", {}}, false, "ptz"},
        ChoiceCase{"StrictWantsThatOne", {"ptz"}, {std::nullopt, "W9", {}}, true, nullptr},
        ChoiceCase{"NoCamera", {}, {}, false, nullptr}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
