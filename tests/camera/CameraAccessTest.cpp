/*
 * Exercises the text-returning camera functions, which take a USB host and look up the supported
 * camera afresh on each call. A read gives the decimal value, nullopt when no supported camera is
 * found, or a fixed filler text when the camera is there but its control cannot be created or
 * read; a write gives 1 or 0. Many tests capture stderr as well, because the printed lines, or
 * their absence, are part of what callers rely on.
 */
#include "camera/camera_access.h"

#include "tests/support/SimulatedBus.h"
#include "tests/support/TestNames.h"

#include <gtest/gtest.h>

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using testsupport::PanTiltModel;
using testsupport::SimulatedBus;

namespace {

class CameraAccess : public testing::Test {
protected:
    SimulatedBus bus;
};

// Cameras are listed in the order they were added, so the second one answers the read and takes
// the write while the first keeps its 3600.
TEST_F(CameraAccess, LastOfTwoSupportedCamerasIsUsed) {
    bus.addCamera({.pan = 3600, .tilt = 0});
    bus.addCamera({.pan = 7200, .tilt = -3600});
    EXPECT_EQ(getPanTiltPosition(bus.host), "7200,-3600");
    EXPECT_EQ(setPanTiltPosition(bus.host, 0, 0), 1);
    EXPECT_EQ(testsupport::panTiltOf(*bus.host.cameras[0]), std::make_pair(3600, 0));
    EXPECT_EQ(testsupport::panTiltOf(*bus.host.cameras[1]), std::make_pair(0, 0));
}

TEST_F(CameraAccess, OtherCamerasAreNotTheSupportedOne) {
    // The descriptors are those of a pan-tilt-zoom camera, so only the vendor and product ids can
    // rule this one out.
    bus.addCamera(std::make_shared<usb::SimulatedCamera>(
        usb::SimulatedCamera::Identity{.vendorId = 0x046D, .productId = 0x0825},
        usb::SimulatedCamera::ptzDescriptors()));
    CaptureStderr();
    EXPECT_EQ(getPanTiltPosition(bus.host), std::nullopt);
    EXPECT_EQ(getZoomPosition(bus.host), std::nullopt);
    EXPECT_EQ(setPanTiltPosition(bus.host, 1, 1), 0);
    EXPECT_EQ(setZoomPosition(bus.host, 1), 0);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(CameraAccess, NoCameraGivesNothingAndPrintsNothing) {
    CaptureStderr();
    EXPECT_EQ(getPanTiltPosition(bus.host), std::nullopt);
    EXPECT_EQ(setZoomPosition(bus.host, 10), 0);
    // A failed enumeration must look the same as an empty bus: no value and no message.
    bus.host.enumerationFails = true;
    EXPECT_EQ(getZoomPosition(bus.host), std::nullopt);
    EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(CameraAccess, CameraWithoutPanTiltControl) {
    auto camera = bus.addCamera();
    auto descriptors = usb::SimulatedCamera::ptzDescriptors();
    // The camera terminal starts at byte 13 and its bmControls at byte 15 of the terminal, so this
    // is the second bmControls byte, bits 8 to 15. The value 0x02 sets bit 9, zoom-abs, and leaves
    // bit 11, pan-tilt-abs, clear.
    descriptors[13 + 16] = 0x02; // camera terminal bmControls: zoom-abs only
    camera->setDescriptors(descriptors);
    CaptureStderr();
    EXPECT_EQ(getPanTiltPosition(bus.host), "AAAAAAAAA");
    EXPECT_EQ(setPanTiltPosition(bus.host, 0, 0), 0);
    EXPECT_EQ(getZoomPosition(bus.host), "0");
    // One line from the read and one from the write; the zoom read between them and the check adds
    // none, as that control is still offered.
    EXPECT_EQ(GetCapturedStderr(), "ERROR:  invalid control name: pan-tilt-abs\n"
                                   "ERROR:  invalid control name: pan-tilt-abs\n");
}

// A camera that does not answer has the control: no line claims it lacks it, and the failure
// carries the cause for whoever tells the user.
TEST_F(CameraAccess, ACameraThatDoesNotAnswerIsNotSaidToLackTheControl) {
    auto camera = bus.addCamera();
    camera->injectFault({usb::GET_INFO, 1, 0x0D, usb::Status::Timeout});
    CaptureStderr();
    EXPECT_EQ(getPanTiltPosition(bus.host), "AAAAAAAAA");
    EXPECT_EQ(GetCapturedStderr(), "");
    // The text functions return the same filler for an absent control and a silent camera, so the
    // cause is checked one level lower, on the failure that cameraControl returns.
    auto controller = supportedCamera(bus.host);
    ASSERT_TRUE(controller);
    const auto made = cameraControl(controller, kPanTiltControl);
    ASSERT_FALSE(made);
    EXPECT_TRUE(made.failure().cameraFound);
    EXPECT_EQ(made.failure().request.status, usb::Status::Timeout);
}

// The model sets the range and step the camera reports, pan and tilt are what the caller asks for,
// and written is what must reach the camera.
struct WriteCase {
    const char* what;
    PanTiltModel model;
    int32_t pan, tilt;
    std::pair<int32_t, int32_t> written;
};

class PanTiltWrites : public CameraAccess, public testing::WithParamInterface<WriteCase> {};

// With the default step of 3600, -59516 is 16.53 steps and goes to -17 steps, -61200. A request
// beyond the range still returns 1, with the value held at the limit.
TEST_P(PanTiltWrites, AreClampedAndStepped) {
    auto camera = bus.addCamera(GetParam().model);
    EXPECT_EQ(setPanTiltPosition(bus.host, GetParam().pan, GetParam().tilt), 1);
    EXPECT_EQ(testsupport::panTiltOf(*camera), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanTiltWrites,
    testing::Values(
        WriteCase{"beyond the maximum", {}, 900000, -900000, {612000, -324000}},
        // Halves go away from zero on both sides, and a negative number reaches the nearer
        // multiple instead of the one toward zero.
        WriteCase{
            "step 100 rounds 150 and -150 away from zero", {.step = 100}, 150, -150, {200, -200}},
        WriteCase{"step 100 rounds to the nearest", {.step = 100}, 149, -151, {100, -200}},
        WriteCase{"step 3600 below a multiple", {}, 57599, -59516, {57600, -61200}},
        WriteCase{"in range on the step", {}, 36000, -7200, {36000, -7200}},
        WriteCase{"step 1", {.step = 1}, 3607, -3719, {3607, -3719}}),
    testsupport::NameFromWhat());

TEST_F(CameraAccess, ReadsPositionAndZoom) {
    // A tilt of -300 is no multiple of the default step, yet it must read back unchanged: stepping
    // applies to writes, not to reads.
    auto camera = bus.addCamera({.pan = 0, .tilt = -300});
    testsupport::setZoomOf(*camera, 120);
    EXPECT_EQ(getPanTiltPosition(bus.host), "0,-300");
    EXPECT_EQ(getZoomPosition(bus.host), "120");
    // Zoom is clamped too: 20000 ends at the maximum, 16384, and counts as a success.
    EXPECT_EQ(setZoomPosition(bus.host, 20000), 1);
    EXPECT_EQ(testsupport::zoomOf(*camera), 16384);
}

TEST_F(CameraAccess, FailedReadAndWriteSayWhich) {
    auto camera = bus.addCamera();
    // An injected fault stays in force after it has struck, so this one fails both the pan-tilt
    // read and the zoom read, and the next one both writes.
    camera->injectFault({usb::GET_CUR, std::nullopt, std::nullopt});
    camera->injectFault({usb::SET_CUR, std::nullopt, std::nullopt});
    CaptureStderr();
    EXPECT_EQ(getPanTiltPosition(bus.host), "AAAAAAAAA");
    EXPECT_EQ(getZoomPosition(bus.host), "AAAAAAAAA");
    EXPECT_EQ(setPanTiltPosition(bus.host, 0, 0), 0);
    EXPECT_EQ(setZoomPosition(bus.host, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "ERROR:  unable to read value of control: pan-tilt-abs\n"
                                   "ERROR:  unable to read value of control: zoom-abs\n"
                                   "ERROR:  unable to write new value to control pan-tilt-abs\n"
                                   "ERROR:  unable to write new value to control zoom-abs\n");
}

TEST_F(CameraAccess, CameraVanishingMidAccessFailsCleanly) {
    auto camera = bus.addCamera();
    camera->unplugAfterRequests(3); // gone after GET_INFO, GET_MIN and GET_MAX
    CaptureStderr();
    // The camera is still listed when this call starts, so it gives the filler text and prints one
    // line. The later calls no longer find a camera and fail silently, which is why a single line
    // is expected.
    EXPECT_EQ(getPanTiltPosition(bus.host), "AAAAAAAAA");
    EXPECT_EQ(getPanTiltPosition(bus.host), std::nullopt);
    EXPECT_EQ(setPanTiltPosition(bus.host, 0, 0), 0);
    EXPECT_EQ(GetCapturedStderr(), "ERROR:  unable to read value of control: pan-tilt-abs\n");
}

// One access: a fresh enumeration, the five creation requests, then the read or write.
TEST_F(CameraAccess, EachAccessCreatesTheControlAndSendsOneRequest) {
    auto camera = bus.addCamera();
    ASSERT_TRUE(getPanTiltPosition(bus.host));
    EXPECT_EQ(setPanTiltPosition(bus.host, 3600, 0), 1);
    // One enumeration for the read and one for the write: nothing found by the first access is
    // kept for the second.
    EXPECT_EQ(bus.host.enumerations, 2);
    EXPECT_EQ(testsupport::requestCodes(*camera),
              (std::vector<int>{0x86, 0x82, 0x83, 0x84, 0x87, 0x81, //
                                0x86, 0x82, 0x83, 0x84, 0x87, 0x01}));
    // Creation requests and transfers alike address the same control: selector 0x0D in the high
    // byte of wValue, terminal 1 in the high byte of wIndex and interface 0 in its low byte.
    for (const auto& entry : camera->requests()) {
        EXPECT_EQ(entry.setup.wValue, 0x0D00);
        EXPECT_EQ(entry.setup.wIndex, 0x0100);
    }
    // An access must not leave the interface open behind it.
    EXPECT_FALSE(camera->isOpen());
}

} // namespace
