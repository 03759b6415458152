// A click of the window through the kept camera on the real routes: after the first click,
// over libusb one claim with GET_CUR and SET_CUR inside, over V4L2 the two extended-control
// ioctls and nothing else.

#include "bridge/CameraSession.h"

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/usb/LibusbHost.h"
#include "camera/usb/LittleEndian.h"
#include "camera/usb/V4l2Host.h"
#include "tests/camera/RealCameras.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"
#include "tests/support/ScriptedToolkit.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <chrono>

using bridge::CameraSession;
using testsupport::EmulatedV4l2Camera;
using testsupport::UsbfsEvent;

namespace {

class KeptCameraOverBackends : public testing::Test {
protected:
    testsupport::ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
};

TEST_F(KeptCameraOverBackends, LibusbClaimsOnceForGetCurAndSetCur) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    usb::LibusbHost libusb;
    CameraSession session(libusb);
    EXPECT_TRUE(runMove(session, Move::Right, MoveSize::Button));
    for (int click = 0; click < 3; ++click) {
        camera.usbDevice().clearEvents();
        EXPECT_TRUE(runMove(session, click % 2 ? Move::Right : Move::Left, MoveSize::Button));
        std::vector<int> requests;
        int claims = 0;
        for (const UsbfsEvent& event : camera.usbDevice().events()) {
            claims += event.kind == UsbfsEvent::Kind::Claimed;
            if (event.kind == UsbfsEvent::Kind::Control)
                requests.push_back(event.setup[1]);
        }
        EXPECT_EQ(requests, (std::vector<int>{0x81, 0x01}));
        EXPECT_EQ(claims, 1);
    }
}

// As the window's camera thread holds it: after the first click the interface stays claimed,
// so a click is its two transfers and nothing else (over usbfs six ioctls, where a claim
// around each click makes thirteen), and the driver is given back once the camera has gone
// two seconds unused.
TEST_F(KeptCameraOverBackends, LibusbKeepsAHeldInterfaceClaimedUntilTheCameraIsForgotten) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    usb::LibusbHost libusb;
    CameraSession::Clock::time_point now{};
    CameraSession session(libusb, CameraSession::Keeping::AcrossCalls, [&now] { return now; });
    session.setHoldsInterface(true);
    EXPECT_TRUE(runMove(session, Move::Right, MoveSize::Button));
    auto kinds = [&camera] {
        std::vector<UsbfsEvent::Kind> seen;
        for (const UsbfsEvent& event : camera.usbDevice().events())
            seen.push_back(event.kind);
        return seen;
    };
    using Kind = UsbfsEvent::Kind;
    for (int click = 0; click < 3; ++click) {
        now += std::chrono::milliseconds(1900);
        camera.usbDevice().clearEvents();
        EXPECT_TRUE(runMove(session, click % 2 ? Move::Right : Move::Left, MoveSize::Button));
        EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Control, Kind::Control}));
        EXPECT_EQ(camera.usbDevice().ioctlsBesidesReaping(), 2u); // the two URBs submitted
    }
    EXPECT_EQ(camera.usbDevice().boundDriver(), "");
    camera.usbDevice().clearEvents();
    now += CameraSession::kKeptFor + std::chrono::milliseconds(1);
    session.forgetIfUnused();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Released, Kind::DriverAttached}));
    EXPECT_EQ(camera.usbDevice().boundDriver(), "uvcvideo");
}

TEST_F(KeptCameraOverBackends, V4l2SendsTwoIoctlsPerClick) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    usb::V4l2Host v4l2;
    CameraSession session(v4l2);
    EXPECT_TRUE(runMove(session, Move::Right, MoveSize::Button));
    for (int click = 0; click < 3; ++click) {
        camera.clearCalls();
        EXPECT_TRUE(runMove(session, click % 2 ? Move::Right : Move::Left, MoveSize::Button));
        std::vector<unsigned long> calls;
        for (const auto& call : camera.calls())
            calls.push_back(call.request);
        EXPECT_EQ(calls, (std::vector<unsigned long>{VIDIOC_G_EXT_CTRLS, VIDIOC_S_EXT_CTRLS}));
    }
}

// After the camera leaves and a new one comes in its place, the first click asks the new one
// for its limits before it writes.
TEST_F(KeptCameraOverBackends, AReplacedCameraIsLearnedAfresh) {
    usb::V4l2Host v4l2;
    CameraSession session(v4l2);
    {
        EmulatedV4l2Camera first(testsupport::sharedTestbed());
        EXPECT_TRUE(runMove(session, Move::Right, MoveSize::Button));
        EXPECT_TRUE(session.keepsCamera());
    }
    // The kernel numbers a device that arrives anew afresh.
    EmulatedV4l2Camera::Options options;
    options.usb.deviceNumber = 9;
    EmulatedV4l2Camera second(testsupport::sharedTestbed(), options);
    EXPECT_TRUE(runMove(session, Move::Right, MoveSize::Button));
    bool queried = false;
    for (const auto& call : second.calls())
        queried = queried || call.request == VIDIOC_QUERYCTRL;
    EXPECT_TRUE(queried);
}

// Another maker's webcam, from its real descriptors, over both routes: it counts degrees, so
// a button's 8 to the right is 28800 arc-seconds, and a scene at 20, -5, 300 recalls as
// 72000, -18000 and 300.
TEST_F(KeptCameraOverBackends, AWebcamMovesInDegreesOverV4l2AndLibusb) {
    const auto& real = cameratest::realCameras().front();
    ASSERT_STREQ(real.file, "webcam-pu3-no-unit2.bin");
    auto field = [](std::initializer_list<int64_t> values, size_t width) {
        return usb::packLittleEndian(values, width);
    };
    const usb::SimulatedControl panTilt{0x03,
                                        field({-612000, -324000}, 4),
                                        field({612000, 324000}, 4),
                                        field({3600, 3600}, 4),
                                        field({0, 0}, 4),
                                        field({0, 0}, 4)};
    const usb::SimulatedControl zoom{0x03,          field({100}, 2), field({500}, 2),
                                     field({1}, 2), field({100}, 2), field({100}, 2)};
    testsupport::EmulatedUsbCamera::Options usbOptions = EmulatedV4l2Camera::defaultUsb();
    usbOptions.vendorId = real.vendorId;
    usbOptions.productId = real.productId;
    usbOptions.product = "PTZ Webcam";
    usbOptions.rawDescriptors = cameratest::fixtureBytes(real.file);
    {
        EmulatedV4l2Camera::Options options;
        options.usb = usbOptions;
        options.model = usb::SimulatedCamera::ptzCamera();
        options.model->setControl(real.terminalId, 0x0D, panTilt);
        options.model->setControl(real.terminalId, 0x0B, zoom);
        EmulatedV4l2Camera camera(testsupport::sharedTestbed(), options);
        usb::V4l2Host v4l2;
        CameraSession session(v4l2);
        ASSERT_TRUE(runMove(session, Move::Right, MoveSize::Button));
        EXPECT_EQ(camera.value(V4L2_CID_PAN_ABSOLUTE), 28800);
        ASSERT_TRUE(recallPosition(session, {20, -5, 300}));
        EXPECT_EQ(camera.value(V4L2_CID_PAN_ABSOLUTE), 72000);
        EXPECT_EQ(camera.value(V4L2_CID_TILT_ABSOLUTE), -18000);
        EXPECT_EQ(camera.value(V4L2_CID_ZOOM_ABSOLUTE), 300);
    }
    usbOptions.kernelDriver = "";
    usbOptions.controls = {{{real.terminalId, 0x0D}, panTilt}, {{real.terminalId, 0x0B}, zoom}};
    testsupport::EmulatedUsbCamera camera(testsupport::sharedTestbed(), usbOptions);
    usb::LibusbHost libusb;
    CameraSession session(libusb);
    ASSERT_TRUE(runMove(session, Move::Right, MoveSize::Button));
    EXPECT_EQ(camera.current(real.terminalId, 0x0D), field({28800, 0}, 4));
    ASSERT_TRUE(recallPosition(session, {20, -5, 300}));
    EXPECT_EQ(camera.current(real.terminalId, 0x0D), field({72000, -18000}, 4));
    EXPECT_EQ(camera.current(real.terminalId, 0x0B), field({300}, 2));
}

} // namespace
