// The window's clicks and recalls through the kept camera: after the first, a click is one
// GET_CUR and one SET_CUR inside one open; what is kept goes at the first failure, on a
// change of the device list and after two seconds unused, and is then learned afresh. The
// tool's command keeps it for as long as it runs.

#include "bridge/CameraSession.h"

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

using bridge::CameraSession;
using testsupport::kFineCamera;
using testsupport::PanTiltModel;
using testsupport::requestCodes;

namespace {

const std::vector<int> kLearnAndClick = {0x86, 0x82, 0x83, 0x84, 0x87, 0x81, 0x01};
const std::vector<int> kClick = {0x81, 0x01};

class KeptCamera : public testing::Test {
protected:
    // Each step of the test is a click some time after the last.
    CameraOutcome click(Move move = Move::Right) {
        for (auto& candidate : bus.host.cameras)
            candidate->clearLog();
        return runMove(session, move, MoveSize::Button);
    }
    void later(std::chrono::milliseconds wait) { now += wait; }

    testsupport::SimulatedBus bus;
    testsupport::ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed{toolkit};
    CameraSession::Clock::time_point now{};
    CameraSession session{bus.host, CameraSession::Keeping::AcrossCalls, [this] { return now; }};
};

TEST_F(KeptCamera, AClickAfterTheFirstIsOneReadAndOneWrite) {
    auto ptz = bus.addCamera(kFineCamera);
    click();
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    EXPECT_EQ(bus.host.enumerations, 1);
    for (Move move : {Move::Right, Move::Up, Move::Left, Move::Down}) {
        later(std::chrono::milliseconds(1900));
        click(move);
        EXPECT_EQ(requestCodes(*ptz), kClick);
        // One opening for the click's read and write.
        EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(1, 1));
    }
    EXPECT_EQ(bus.host.enumerations, 1);
    EXPECT_EQ(testsupport::panTiltOf(*ptz), std::make_pair(28862, 0));

    // Zoom learns its own control once, on the same kept camera.
    click(Move::ZoomIn);
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    click(Move::ZoomIn);
    EXPECT_EQ(requestCodes(*ptz), kClick);
    EXPECT_EQ(testsupport::zoomOf(*ptz), 80);
    // A recall goes through the same controls: two writes in one opening.
    ptz->clearLog();
    EXPECT_TRUE(recallPosition(session, {1, 1, 120}));
    EXPECT_EQ(requestCodes(*ptz), (std::vector<int>{0x01, 0x01}));
    EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(1, 1));
    EXPECT_EQ(bus.host.enumerations, 1);
}

TEST_F(KeptCamera, TwoSecondsUnusedAreForgotten) {
    auto ptz = bus.addCamera(kFineCamera);
    click();
    later(std::chrono::milliseconds(2001));
    click();
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    EXPECT_EQ(bus.host.enumerations, 2);
}

// The limits that a camera reports are read again after it comes back: here it returns with
// a narrower pan range, and the write is kept inside the new one.
TEST_F(KeptCamera, AReplugIsLearnedAfresh) {
    PanTiltModel wide = kFineCamera;
    auto ptz = bus.addCamera(wide);
    click();
    ptz->unplug();
    auto narrower = *ptz->control(1, 0x0D);
    narrower.max = usb::packLittleEndian({10000, 10000}, 4);
    ptz->setControl(1, 0x0D, narrower);
    ptz->plugIn();
    for (int i = 0; i < 3; ++i)
        click();
    EXPECT_EQ(bus.host.enumerations, 2);
    EXPECT_EQ(testsupport::panTiltOf(*ptz).first, 10000);
}

// Another camera of the model at the same place (the first one swapped for a second one):
// driven with its own limits, not with those learned from the first.
TEST_F(KeptCamera, ADifferentCameraAtTheSamePlaceIsNotDrivenWithTheOldLimits) {
    PanTiltModel wide = kFineCamera;
    wide.pan = 990000;
    auto first = bus.addCamera(wide);
    click();
    bus.host.cameras.clear();
    first->clearLog();
    PanTiltModel narrow = wide;
    narrow.panMax = 100000;
    narrow.pan = 100000;
    auto second = bus.addCamera(narrow);
    ASSERT_EQ(second->locationId(), first->locationId());
    click();
    EXPECT_EQ(requestCodes(*second), kLearnAndClick);
    EXPECT_EQ(testsupport::panTiltOf(*second).first, 100000);
    EXPECT_TRUE(first->requests().empty());
}

TEST_F(KeptCamera, TheFirstFailureDropsWhatIsKept) {
    auto ptz = bus.addCamera(kFineCamera);
    click();
    ptz->injectFault({usb::GET_CUR, 1, 0x0D, usb::Status::Stall});
    EXPECT_FALSE(click());
    EXPECT_FALSE(session.keepsCamera());
    ptz->clearFaults();
    click();
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
}

// Without a camera nothing is kept and every call looks again; the one plugged in later is
// found by the next click.
TEST_F(KeptCamera, NoCameraIsLookedForAgain) {
    EXPECT_FALSE(click());
    EXPECT_FALSE(session.keepsCamera());
    auto ptz = bus.addCamera(kFineCamera);
    click();
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    EXPECT_TRUE(session.keepsCamera());
}

// The tool's command keeps the camera for as long as it runs, two seconds or not: each control
// is described once, and each action, or call on its own, opens the interface once.
TEST_F(KeptCamera, ACommandDescribesEachControlOnce) {
    auto ptz = bus.addCamera(kFineCamera);
    CameraSession command(bus.host, CameraSession::Keeping::ForCommand, [this] { return now; });
    EXPECT_TRUE(runMove(command, Move::Right, MoveSize::Button));
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(1, 1));
    later(std::chrono::seconds(30));
    ptz->clearLog();
    EXPECT_TRUE(runMove(command, Move::Left, MoveSize::Button));
    EXPECT_EQ(requestCodes(*ptz), kClick);
    ptz->clearLog();
    EXPECT_TRUE(command.readZoom());
    EXPECT_TRUE(command.readZoom());
    EXPECT_EQ(requestCodes(*ptz), (std::vector<int>{0x86, 0x82, 0x83, 0x84, 0x87, 0x81, 0x81}));
    EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(2, 2));
    EXPECT_EQ(bus.host.enumerations, 1);
    EXPECT_FALSE(command.keptUntil());

    // A camera replugged while the command runs is learned afresh.
    ptz->unplug();
    ptz->plugIn();
    ptz->clearLog();
    EXPECT_TRUE(runMove(command, Move::Right, MoveSize::Button));
    EXPECT_EQ(requestCodes(*ptz), kLearnAndClick);
    EXPECT_EQ(bus.host.enumerations, 2);
}

// The window's camera thread holds the interface open between clicks and lets it go once the
// camera has been unused for the two seconds it is kept for, not before.
TEST_F(KeptCamera, AHeldInterfaceStaysOpenUntilTheCameraIsForgotten) {
    auto ptz = bus.addCamera(kFineCamera);
    session.setHoldsInterface(true);
    click();
    EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(1, 0));
    for (int i = 0; i < 3; ++i) {
        later(std::chrono::milliseconds(1500));
        session.forgetIfUnused();
        click(i % 2 ? Move::Right : Move::Left);
        EXPECT_EQ(requestCodes(*ptz), kClick);
        EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(0, 0));
    }
    ASSERT_TRUE(session.keptUntil());
    EXPECT_EQ(*session.keptUntil(), now + CameraSession::kKeptFor);
    now += CameraSession::kKeptFor;
    session.forgetIfUnused();
    EXPECT_TRUE(session.keepsCamera()) << "let go at two seconds, not after them";
    later(std::chrono::milliseconds(1));
    session.forgetIfUnused();
    EXPECT_FALSE(session.keepsCamera());
    EXPECT_FALSE(session.keptUntil());
    EXPECT_EQ(testsupport::openingsAndClosings(*ptz), std::make_pair(0, 1));
    EXPECT_FALSE(ptz->isOpen());
}

} // namespace
