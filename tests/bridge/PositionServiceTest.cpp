/*
 * Checks how positions are converted between position units and camera units, and how a failed
 * camera access comes back to the caller. Apart from the plain conversion checks, a test fills the
 * simulated bus or leaves it empty, calls the service through a camera session, then looks at the
 * returned value, the camera's stored values or its request log. The scripted toolkit stands by to
 * show that a failure raises no alert and ends no process.
 */
#include "bridge/PositionService.h"

#include "camera/camera_access.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

using testsupport::kFineCamera;
using testsupport::PanTiltModel;
using testsupport::ScriptedToolkit;
using testsupport::SimulatedBus;

namespace {

class PositionService : public testing::Test {
protected:
    // Declared before the session, which is built from bus.host: members are constructed in this
    // order and destroyed in reverse.
    SimulatedBus bus;
    // As one command of the tool uses the camera.
    bridge::CameraSession camera{bus.host, bridge::CameraSession::Keeping::ForCommand};
    ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};

    // A failure is a value: no alert, no end of the process, whatever the caller does next.
    template <typename Result> void expectFailure(const Result& result, bool cameraFound) {
        // Stops the helper before failure() is asked of a result that succeeded. An ASSERT here
        // returns from the helper only; the calling test carries on.
        ASSERT_FALSE(result);
        EXPECT_EQ(result.failure().cameraFound, cameraFound);
        EXPECT_TRUE(toolkit.alerts().empty());
        EXPECT_TRUE(toolkit.processEnds().empty());
    }
};

struct ReadCase {
    int32_t pan, tilt;
    int64_t panValue, tiltValue;
};

class Readings : public PositionService, public testing::WithParamInterface<ReadCase> {};

// Readings round to the nearest position unit. One pan unit is 606112 / 168, about 3607.8 camera
// units, so 1803 is just under half and reads as 0, while -1804 is just over and reads as -1. A
// tilt unit is about 3719.7, which makes 1860 read as 1.
TEST_P(Readings, ConvertCameraUnitsToPositionUnits) {
    PanTiltModel model = kFineCamera;
    model.pan = GetParam().pan;
    model.tilt = GetParam().tilt;
    bus.addCamera(model);
    const auto read = Norq_GetPanTiltPosition(camera);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, (PanTiltPosition{GetParam().panValue, GetParam().tiltValue}));
}

// Tilt reads with its own step (831 camera units a step), the inverse of the write.
INSTANTIATE_TEST_SUITE_P(Cases, Readings,
                         testing::Values(ReadCase{36000, -36000, 10, -10},
                                         ReadCase{1803, 1804, 0, 0}, ReadCase{0, 0, 0, 0},
                                         ReadCase{-1804, 1860, -1, 1}, ReadCase{0, 74394, 0, 20},
                                         ReadCase{606112, -624912, 168, -168}));

struct WriteCase {
    int64_t pan, tilt;
    std::pair<int32_t, int32_t> written;
};

class Writes : public PositionService, public testing::WithParamInterface<WriteCase> {};

TEST_P(Writes, ConvertPositionUnitsToCameraUnits) {
    auto simulated = bus.addCamera(kFineCamera);
    EXPECT_TRUE(Norq_SetPanTiltPosition(camera, GetParam().pan, GetParam().tilt));
    EXPECT_EQ(testsupport::panTiltOf(*simulated), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Writes,
    testing::Values(WriteCase{1, 1, {3607, 3719}}, WriteCase{-8, 0, {-28862, 0}},
                    WriteCase{168, -168, {606112, -624912}}, WriteCase{0, 20, {0, 74394}},
                    // A hand-edited scene: clamped to 32 bits, then to the camera's range.
                    WriteCase{INT64_MAX / 4, INT64_MIN / 4, {1000000, -1000000}}));

// The fraction lost on writing is less than one camera unit, far below half a position unit, so
// rounding on the read restores the number. The largest value here, 200, is about 721562 in pan
// and 743943 in tilt, inside this camera's range, so clamping does not interfere.
TEST_F(PositionService, EveryPositionReadsBackAsWritten) {
    bus.addCamera(kFineCamera);
    for (int64_t value = -200; value <= 200; ++value) {
        ASSERT_TRUE(Norq_SetPanTiltPosition(camera, value, -value));
        const auto read = Norq_GetPanTiltPosition(camera);
        ASSERT_TRUE(read);
        ASSERT_EQ(*read, (PanTiltPosition{value, -value}));
    }
}

// The conversion returns an unrounded number; 806 * 752 is 606112, the same extreme that the
// reading cases use for 168.
TEST_F(PositionService, ConversionOfZeroAndBothSigns) {
    EXPECT_EQ(ConvertPan_MacToWin(0), 0);
    EXPECT_DOUBLE_EQ(ConvertPan_MacToWin(806 * 752), 168);
    EXPECT_DOUBLE_EQ(ConvertPan_MacToWin(-806 * 752), -168);
    EXPECT_DOUBLE_EQ(ConvertTilt_MacToWin(831 * 752), 168);
}

TEST_F(PositionService, ZoomPassesThrough) {
    auto simulated = bus.addCamera();
    testsupport::setZoomOf(*simulated, 120);
    const auto zoom = Norq_GetZoomPosition(camera);
    ASSERT_TRUE(zoom);
    EXPECT_EQ(*zoom, 120);
}

// With the bus left empty, cameraFound must be false, which lets a caller tell a missing camera
// from one that refused a request.
TEST_F(PositionService, NoCameraFailsEveryCall) {
    expectFailure(Norq_GetPanTiltPosition(camera), false);
    expectFailure(Norq_GetZoomPosition(camera), false);
    expectFailure(Norq_SetPanTiltPosition(camera, 1, 1), false);
    expectFailure(recallPosition(camera, {1, 1, 1}), false);
}

TEST_F(PositionService, UnreadableControlFailsTheRead) {
    auto simulated = bus.addCamera();
    // The two nullopt fields leave unit and selector open, so the fault hits GET_CUR on whichever
    // control is read.
    simulated->injectFault({usb::GET_CUR, std::nullopt, std::nullopt});
    testing::internal::CaptureStderr();
    expectFailure(Norq_GetPanTiltPosition(camera), true);
    // Ends the capture, since gtest allows only one stderr capture at a time; the text itself is
    // checked in other tests.
    testing::internal::GetCapturedStderr();
}

TEST_F(PositionService, RefusedWriteFailsAndSaysWhich) {
    auto simulated = bus.addCamera();
    // Only SET_CUR is refused, so the control is still created and the failure comes from the
    // write itself.
    simulated->injectFault({usb::SET_CUR, std::nullopt, std::nullopt});
    testing::internal::CaptureStderr();
    expectFailure(Norq_SetPanTiltPosition(camera, 1, 1), true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR:  unable to write new value to control pan-tilt-abs\n");
}

// A stall says nothing the user can act on; an unplugged or busy camera does, once, where
// the failure is told.
TEST_F(PositionService, TheCauseOfAnUnreachableCameraTravelsWithTheFailure) {
    auto simulated = bus.addCamera();
    simulated->injectFault({usb::GET_CUR, std::nullopt, std::nullopt, usb::Status::Busy});
    testing::internal::CaptureStderr();
    const auto read = Norq_GetPanTiltPosition(camera);
    expectFailure(read, true);
    EXPECT_EQ(read.failure().request.status, usb::Status::Busy);
    // The read has already printed the first expected line; this call adds the second, which names
    // the cause.
    printCameraFailure(read.failure());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR:  unable to read value of control: pan-tilt-abs\n"
              "ERROR:  camera: the camera is busy: another program or driver holds it\n");
}

TEST_F(PositionService, RecallWritesPanTiltThenZoom) {
    auto simulated = bus.addCamera(kFineCamera);
    EXPECT_TRUE(recallPosition(camera, {10, -5, 300}));
    EXPECT_EQ(testsupport::panTiltOf(*simulated), std::make_pair(36078, -18598));
    EXPECT_EQ(testsupport::zoomOf(*simulated), 300);
    const auto requests = simulated->requests();
    // Two controls at six requests each: five to create the control, then its write. The writes
    // are therefore at indexes 5 and 11, and the high byte of wValue holds the selector, 0x0D for
    // pan-tilt and 0x0B for zoom.
    ASSERT_EQ(requests.size(), 12u);
    EXPECT_EQ(requests[5].setup.bRequest, usb::SET_CUR);
    EXPECT_EQ(requests[5].setup.wValue, 0x0D00);
    EXPECT_EQ(requests[11].setup.bRequest, usb::SET_CUR);
    EXPECT_EQ(requests[11].setup.wValue, 0x0B00);
}

} // namespace
