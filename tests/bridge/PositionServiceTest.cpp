/*
 * Checks the layer that turns the application's position units into camera units and back, and
 * that ends the process behind an alert when the camera cannot be used. A test puts simulated
 * cameras on the bus, calls the position functions, then looks at the camera's state, its request
 * log or what the scripted toolkit recorded. Writes cut the converted number toward zero while
 * reads round to the nearest position; the two tables and the round-trip loop hold that pairing in
 * place.
 */
#include "bridge/PositionService.h"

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
    SimulatedBus bus;
    ScriptedToolkit toolkit;
    // Declared after the toolkit, so it is destroyed first and the installation ends while the
    // toolkit still exists.
    toolkit::ScopedInstall installed{toolkit};

    // Runs `action`, which must end in the camera error alert and exit status 0.
    template <typename Action> void expectCameraError(Action action) {
        // The answer has to be queued before the action runs, because the alert is raised and
        // answered inside it. The simulated process end then surfaces as an exception.
        toolkit.answerAlert("Aceptar");
        EXPECT_THROW(action(), toolkit::ProcessEnded);
        // Leaves the helper on any other count, since the next line indexes the first alert.
        ASSERT_EQ(toolkit.alerts().size(), 1u);
        const toolkit::AlertSpec& alert = toolkit.alerts()[0];
        EXPECT_EQ(alert.messageText, "Error en la comunicación con la cámara");
        EXPECT_EQ(alert.informativeText,
                  "No se detecta la cámara. La aplicación finalizará al pulsar en aceptar");
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"Aceptar"});
        EXPECT_EQ(toolkit.processEnds(), std::vector<int>{0});
    }
};

// One camera state and the position it must read as. Pan has 806 * 752 = 606112 camera units for
// 168 positions, about 3607.8 each, so 1803 is just under half a step and reads 0, while -1804 is
// just over and reads -1. A tilt step is about 3719.7 units, so 1804 still reads 0 and 1860 reads
// 1.
struct ReadCase {
    int32_t pan, tilt;
    int64_t panValue, tiltValue;
};

class Readings : public PositionService, public testing::WithParamInterface<ReadCase> {};

TEST_P(Readings, ConvertCameraUnitsToPositionUnits) {
    PanTiltModel model = kFineCamera;
    model.pan = GetParam().pan;
    model.tilt = GetParam().tilt;
    bus.addCamera(model);
    EXPECT_EQ(Norq_GetPanTiltPosition(),
              (PositionDictionary{{"Pan_Value", GetParam().panValue},
                                  {"Tilt_Value", GetParam().tiltValue}}));
}

// Tilt reads with its own step (831 camera units a step), the inverse of the write.
INSTANTIATE_TEST_SUITE_P(Cases, Readings,
                         testing::Values(ReadCase{36000, -36000, 10, -10},
                                         ReadCase{1803, 1804, 0, 0}, ReadCase{0, 0, 0, 0},
                                         ReadCase{-1804, 1860, -1, 1}, ReadCase{0, 74394, 0, 20},
                                         ReadCase{606112, -624912, 168, -168}));

// One position and the camera units it must become, with the fraction dropped on both sides of
// zero: pan 1 is 3607.8 and is written as 3607, pan -8 is -28862.5 and is written as -28862.
struct WriteCase {
    int64_t pan, tilt;
    std::pair<int32_t, int32_t> written;
};

class Writes : public PositionService, public testing::WithParamInterface<WriteCase> {};

TEST_P(Writes, ConvertPositionUnitsToCameraUnits) {
    auto camera = bus.addCamera(kFineCamera);
    Norq_SetPanTiltPosition(GetParam().pan, GetParam().tilt);
    EXPECT_EQ(testsupport::panTiltOf(*camera), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Writes,
    testing::Values(WriteCase{1, 1, {3607, 3719}}, WriteCase{-8, 0, {-28862, 0}},
                    WriteCase{168, -168, {606112, -624912}}, WriteCase{0, 20, {0, 74394}},
                    // A hand-edited scene: clamped to 32 bits, then to the camera's range.
                    WriteCase{INT64_MAX / 4, INT64_MIN / 4, {1000000, -1000000}}));

TEST_F(PositionService, EveryPositionReadsBackAsWritten) {
    bus.addCamera(kFineCamera);
    // Cutting the fraction loses less than one camera unit, far below the half step that rounding
    // on the read absorbs. The span also stays clear of the clamp: 200 tilt positions are about
    // 743943 units, under the limit of 1000000.
    for (int64_t value = -200; value <= 200; ++value) {
        Norq_SetPanTiltPosition(value, -value);
        const PositionDictionary read = Norq_GetPanTiltPosition();
        ASSERT_EQ(read.at("Pan_Value"), value);
        ASSERT_EQ(read.at("Tilt_Value"), -value);
    }
}

TEST_F(PositionService, ConversionOfZeroAndBothSigns) {
    EXPECT_EQ(ConvertPan_MacToWin(0), 0);
    EXPECT_DOUBLE_EQ(ConvertPan_MacToWin(806 * 752), 168);
    EXPECT_DOUBLE_EQ(ConvertPan_MacToWin(-806 * 752), -168);
    EXPECT_DOUBLE_EQ(ConvertTilt_MacToWin(831 * 752), 168);
}

TEST_F(PositionService, ZoomPassesThrough) {
    auto camera = bus.addCamera();
    testsupport::setZoomOf(*camera, 120);
    EXPECT_EQ(Norq_GetZoomPosition(), (PositionDictionary{{"Zoom_Value", 120}}));
}

TEST_F(PositionService, NoCameraForAReadEndsWithTheAlert) {
    expectCameraError([] { Norq_GetPanTiltPosition(); });
}

TEST_F(PositionService, NoCameraForAZoomReadEndsWithTheAlert) {
    expectCameraError([] { Norq_GetZoomPosition(); });
}

TEST_F(PositionService, NoCameraForAWriteEndsWithTheAlert) {
    expectCameraError([] { Norq_SetPanTiltPosition(1, 1); });
}

TEST_F(PositionService, UnreadableControlEndsWithTheAlert) {
    auto camera = bus.addCamera();
    // The empty unit and selector make the fault match every control, so creation still succeeds
    // and the read itself fails.
    camera->injectFault({usb::GET_CUR, std::nullopt, std::nullopt});
    testing::internal::CaptureStderr();
    expectCameraError([] { Norq_GetPanTiltPosition(); });
    testing::internal::GetCapturedStderr();
}

TEST_F(PositionService, RefusedWriteEndsWithTheAlert) {
    auto camera = bus.addCamera();
    camera->injectFault({usb::SET_CUR, std::nullopt, std::nullopt});
    testing::internal::CaptureStderr();
    expectCameraError([] { Norq_SetPanTiltPosition(1, 1); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR:  unable to write new value to control pan-tilt-abs\n");
}

// A stall says nothing the user can act on; an unplugged or busy camera does, once.
TEST_F(PositionService, TheCauseOfAnUnreachableCameraGoesToStderrOnce) {
    auto camera = bus.addCamera();
    // The fourth field replaces the stall with a busy status, which is what adds the second line
    // of output.
    camera->injectFault({usb::GET_CUR, std::nullopt, std::nullopt, usb::Status::Busy});
    testing::internal::CaptureStderr();
    expectCameraError([] { Norq_GetPanTiltPosition(); });
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR:  unable to read value of control: pan-tilt-abs\n"
              "ERROR:  camera: the camera is busy: another program or driver holds it\n");
}

TEST_F(PositionService, RecallWritesPanTiltThenZoom) {
    auto camera = bus.addCamera(kFineCamera);
    recallPosition(10, -5, 300);
    // 10 pan positions are 36078.1 units and -5 tilt positions are -18598.6, both cut toward zero.
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(36078, -18598));
    EXPECT_EQ(testsupport::zoomOf(*camera), 300);
    const auto requests = camera->requests();
    // Each of the two writes creates its control afresh with five requests and then sends SET_CUR,
    // so the writes sit at indexes 5 and 11. The high byte of wValue is the selector: 0x0D for
    // pan-tilt, 0x0B for zoom.
    ASSERT_EQ(requests.size(), 12u);
    EXPECT_EQ(requests[5].setup.bRequest, usb::SET_CUR);
    EXPECT_EQ(requests[5].setup.wValue, 0x0D00);
    EXPECT_EQ(requests[11].setup.bRequest, usb::SET_CUR);
    EXPECT_EQ(requests[11].setup.wValue, 0x0B00);
}

TEST(ReadNumbers, AcceptsOnlyDecimalIntegers) {
    EXPECT_EQ(readNumbers("300,-200", 2), (std::vector<int64_t>{300, -200}));
    // Numbers beyond the requested count are ignored, but too few numbers, an empty field, a
    // fraction or a leading space reject the whole text.
    EXPECT_EQ(readNumbers("1,2,3", 2), (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(readNumbers("120", 1), std::vector<int64_t>{120});
    // The first entry is the text that camera access returns for a control it cannot read, so a
    // failed read cannot pass for a position.
    for (const char* bad : {"AAAAAAAAA", "", "1", "1,", ",1", "1,x", "1.5,2", " 1,2"})
        EXPECT_EQ(readNumbers(bad, 2), std::nullopt) << bad;
}

} // namespace
