#include "bridge/MovementCommands.h"

#include "bridge/CameraSession.h"

#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

using testsupport::kFineCamera;
using testsupport::PanTiltModel;
using testsupport::ScriptedToolkit;
using testsupport::SimulatedBus;

namespace {

class MovementCommands : public testing::Test {
protected:
    SimulatedBus bus;
    // As one command of the tool uses the camera.
    bridge::CameraSession tool{bus.host, bridge::CameraSession::Keeping::ForCommand};
    ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
};

struct PanTiltMoveCase {
    const char* what;
    Move move;
    MoveSize size;
    int32_t pan, tilt;                 // camera before
    std::pair<int32_t, int32_t> after; // camera after
};

class PanTiltMoves : public MovementCommands,
                     public testing::WithParamInterface<PanTiltMoveCase> {};

TEST_P(PanTiltMoves, ReadOnceAndWriteBothAxes) {
    PanTiltModel model = kFineCamera;
    model.pan = GetParam().pan;
    model.tilt = GetParam().tilt;
    auto camera = bus.addCamera(model);
    runMove(tool, GetParam().move, GetParam().size);
    EXPECT_EQ(testsupport::panTiltOf(*camera), GetParam().after);
    // The camera found once, its control described once, then read and written: nothing
    // else reaches the camera.
    EXPECT_EQ(bus.host.enumerations, 1);
    EXPECT_EQ(testsupport::requestCodes(*camera),
              (std::vector<int>{0x86, 0x82, 0x83, 0x84, 0x87, 0x81, 0x01}));
    // The interface held open around the move's seven requests.
    EXPECT_EQ(testsupport::openingsAndClosings(*camera), std::make_pair(1, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanTiltMoves,
    testing::Values(
        // The unmoved axis is written back converted: 3600 reads as 1, writes as 3719.
        PanTiltMoveCase{"button right", Move::Right, MoveSize::Button, 0, 3600, {28862, 3719}},
        PanTiltMoveCase{"menu left", Move::Left, MoveSize::Menu, 36000, 0, {32470, 0}},
        PanTiltMoveCase{"button up", Move::Up, MoveSize::Button, 0, 0, {0, 18598}},
        PanTiltMoveCase{"button down", Move::Down, MoveSize::Button, 0, 0, {0, -18598}},
        PanTiltMoveCase{"menu up", Move::Up, MoveSize::Menu, 0, 0, {0, 3719}},
        PanTiltMoveCase{"menu down", Move::Down, MoveSize::Menu, 0, 3719, {0, 0}},
        PanTiltMoveCase{"button left", Move::Left, MoveSize::Button, 0, 0, {-28862, 0}},
        PanTiltMoveCase{"menu right", Move::Right, MoveSize::Menu, 0, 0, {3607, 0}}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Tilt is read back with the step it is written with, so it cannot creep: the first move
// puts it on the position grid and every later move writes it unchanged.
TEST_F(MovementCommands, PanMovesLeaveTheTiltWhereTheFirstOnePutIt) {
    PanTiltModel model = kFineCamera;
    model.tilt = 100000;
    auto camera = bus.addCamera(model);
    runMove(tool, Move::Right, MoveSize::Menu);
    const int32_t tilt = testsupport::panTiltOf(*camera).second;
    EXPECT_EQ(tilt, 100432); // 27 position units
    for (int i = 1; i < 20; ++i)
        runMove(tool, Move::Right, MoveSize::Menu);
    EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(72156, tilt));
}

TEST_F(MovementCommands, MoveStopsAtTheEndOfTheRange) {
    auto camera = bus.addCamera({.pan = 612000, .tilt = 0});
    runMove(tool, Move::Right, MoveSize::Button);
    EXPECT_EQ(testsupport::panTiltOf(*camera).first, 612000);
}

// On a camera with the usual step of 3600 (one degree), every move from every start
// position moves the camera the way asked, unless it is already at that end of its range.
TEST_F(MovementCommands, EveryMoveFromEveryStartPositionMovesTheCamera) {
    const testsupport::PanTiltModel range{};
    auto camera = bus.addCamera(range);
    struct Axis {
        Move toLow, toHigh;
        int32_t low, high;
        int32_t* position; // in the camera's current value
    };
    int32_t pan = 0, tilt = 0;
    for (const Axis& axis : {Axis{Move::Left, Move::Right, range.panMin, range.panMax, &pan},
                             Axis{Move::Down, Move::Up, range.tiltMin, range.tiltMax, &tilt}}) {
        for (int32_t start = axis.low; start <= axis.high; start += range.step) {
            for (MoveSize size : {MoveSize::Menu, MoveSize::Button}) {
                for (Move move : {axis.toLow, axis.toHigh}) {
                    pan = tilt = 0;
                    *axis.position = start;
                    camera->control(1, 0x0D)->cur = usb::packLittleEndian({pan, tilt}, 4);
                    runMove(tool, move, size);
                    const auto [panAfter, tiltAfter] = testsupport::panTiltOf(*camera);
                    const int32_t after = axis.position == &pan ? panAfter : tiltAfter;
                    const int32_t limit = move == axis.toLow ? axis.low : axis.high;
                    if (start == limit)
                        EXPECT_EQ(after, start);
                    else if (move == axis.toLow)
                        EXPECT_LT(after, start) << "from " << start;
                    else
                        EXPECT_GT(after, start) << "from " << start;
                }
            }
        }
    }
    // Zoom has step 1 on this camera: every start from 0 to the maximum.
    for (int start = 0; start <= 16384; ++start) {
        for (auto [move, size] : {std::pair{Move::ZoomOut, MoveSize::Menu},
                                  {Move::ZoomOut, MoveSize::Button},
                                  {Move::ZoomIn, MoveSize::Menu},
                                  {Move::ZoomIn, MoveSize::Button}}) {
            testsupport::setZoomOf(*camera, uint16_t(start));
            camera->clearLog();
            runMove(tool, move, size);
            const int after = testsupport::zoomOf(*camera);
            if (start == (move == Move::ZoomOut ? 0 : 16384))
                EXPECT_EQ(after, start);
            else if (move == Move::ZoomOut)
                EXPECT_LT(after, start) << "from " << start;
            else
                EXPECT_GT(after, start) << "from " << start;
        }
    }
}

// The largest deltas a script can pass, from positions off zero on both sides: the sum
// stays at the end it was heading for instead of wrapping round to the other one.
TEST_F(MovementCommands, HugeMovesEndAtTheEndTheyHeadFor) {
    constexpr int64_t huge = std::numeric_limits<int64_t>::max();
    auto camera = bus.addCamera();
    for (int32_t start : {36000, -36000}) {
        camera->control(1, 0x0D)->cur = usb::packLittleEndian({start, start}, 4);
        MovePanTilt(tool, huge, -huge);
        EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(612000, -324000)) << start;
        camera->control(1, 0x0D)->cur = usb::packLittleEndian({start, start}, 4);
        MovePanTilt(tool, -huge, huge);
        EXPECT_EQ(testsupport::panTiltOf(*camera), std::make_pair(-612000, 324000)) << start;
    }
    testsupport::setZoomOf(*camera, 100);
    ZoomMove(tool, huge);
    EXPECT_EQ(testsupport::zoomOf(*camera), 16384);
    ZoomMove(tool, -huge);
    EXPECT_EQ(testsupport::zoomOf(*camera), 0);
}

// The application's own simulated bus keeps no packet log unless a log file is asked for
// (this test runs without one), so a long session does not grow with every move.
TEST(ApplicationSimulatedBus, KeepsNoRequestsWithoutALogFile) {
    ASSERT_EQ(std::getenv(usb::kSimulatedLogVariable), nullptr);
    ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
    bridge::CameraSession session(usb::simulatedHost());
    ASSERT_FALSE(usb::simulatedHost().cameras.empty());
    const auto& camera = *usb::simulatedHost().cameras.front();
    std::vector<size_t> kept;
    for (int move = 1; move <= 10000; ++move) {
        ASSERT_TRUE(runMove(session, move % 2 ? Move::Right : Move::Left, MoveSize::Button));
        if (move == 100 || move == 10000)
            kept.push_back(camera.log().size());
    }
    EXPECT_EQ(kept, (std::vector<size_t>{0, 0}));
}

struct ZoomCase {
    Move move;
    MoveSize size;
    uint16_t before, after;
};

class ZoomMoves : public MovementCommands, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomMoves, NeverBelowZero) {
    auto camera = bus.addCamera();
    testsupport::setZoomOf(*camera, GetParam().before);
    runMove(tool, GetParam().move, GetParam().size);
    EXPECT_EQ(testsupport::zoomOf(*camera), GetParam().after);
    EXPECT_EQ(testsupport::requestCodes(*camera),
              (std::vector<int>{0x86, 0x82, 0x83, 0x84, 0x87, 0x81, 0x01}));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomMoves,
                         testing::Values(ZoomCase{Move::ZoomOut, MoveSize::Button, 30, 0},
                                         ZoomCase{Move::ZoomOut, MoveSize::Menu, 0, 0},
                                         ZoomCase{Move::ZoomIn, MoveSize::Button, 100, 140},
                                         ZoomCase{Move::ZoomIn, MoveSize::Menu, 100, 110},
                                         ZoomCase{Move::ZoomIn, MoveSize::Button, 16380, 16384}));

// The commands only report: what the user sees of a failure is their caller's choice.
TEST_F(MovementCommands, NoCameraFailsEveryCommandWithoutAnAlert) {
    for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down, Move::ZoomIn, Move::ZoomOut}) {
        const CameraOutcome moved = runMove(tool, move, MoveSize::Menu);
        ASSERT_FALSE(moved);
        EXPECT_FALSE(moved.failure().cameraFound);
    }
    EXPECT_TRUE(toolkit.alerts().empty());
    EXPECT_TRUE(toolkit.processEnds().empty());
}

TEST_F(MovementCommands, ARefusedZoomWriteFailsAndAFailedReadWritesNothing) {
    auto camera = bus.addCamera();
    camera->injectFault({usb::SET_CUR, 1, 0x0B});
    testing::internal::CaptureStderr();
    const CameraOutcome zoomed = ZoomMove(tool, 40);
    ASSERT_FALSE(zoomed);
    EXPECT_TRUE(zoomed.failure().cameraFound);

    camera->clearLog();
    camera->injectFault({usb::GET_CUR, 1, 0x0D});
    EXPECT_FALSE(MovePanTilt(tool, 8, 0));
    testing::internal::GetCapturedStderr();
    const std::vector<int> codes = testsupport::requestCodes(*camera);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), usb::SET_CUR), 0);
    EXPECT_TRUE(toolkit.processEnds().empty());
}

} // namespace
