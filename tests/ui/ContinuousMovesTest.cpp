// Continuous moves through the window's camera, with the requests on the camera thread as
// in the application: a hold stops at its release, a remote move without its keep-alive
// stops by itself, the lock stops and forbids them, and a short press stays one step.

#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"
#include "ui/CameraControl.h"
#include "ui/HoldToMove.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Drives a CameraControl against a simulated camera that has relative controls, and judges each
// move by the speed writes the camera recorded and their times. The requests run on the control's
// own thread, so a test waits for an effect, or calls settleCamera(), before it reads the camera.
class ContinuousMovesTest : public testing::Test {
protected:
    // The application object has to exist before a test runs the event loop, which QTest's waits
    // do.
    static void SetUpTestSuite() { testsupport::testApplication(); }
    // The camera gets its relative controls and joins the bus before the control is built on the
    // host. Lock and speed are set before the thread starts, so each test begins unlocked and at
    // the same speed.
    ContinuousMovesTest() {
        camera = usb::SimulatedCamera::otherWebcam(1);
        camera->addRelativeControls();
        bus.addCamera(camera);
        control.emplace(bus.host);
        control->setLocked(false);
        control->setSpeed(MoveSpeed::Normal);
        control->startCameraThread();
    }
    // Waits until the camera has stood still after moving; the time of the stop, if any.
    std::optional<Clock::time_point> stopAfterMove(milliseconds within) {
        // Standing still is not enough, as the camera also does so before the move begins: the
        // first recorded speed must be a real movement. qWaitFor() keeps the event loop running
        // between looks.
        const bool stopped = QTest::qWaitFor(
            [&] {
                const auto writes = camera->speedWrites();
                return !writes.empty() && writes.front().moves() && !camera->moving();
            },
            int(within.count()));
        if (!stopped)
            return std::nullopt;
        // The time of the last speed write, not of the look that noticed it, so the polling
        // interval does not enter the measured delays.
        return camera->speedWrites().back().at;
    }
    testsupport::SimulatedBus bus;
    std::shared_ptr<usb::SimulatedCamera> camera;
    // Declared last and so destroyed first, while the bus whose host it was built on still exists.
    std::optional<CameraControl> control;
};

TEST_F(ContinuousMovesTest, AHoldOfOneSecondStopsAtItsRelease) {
    HoldToMove hold(*control, Move::Right, HoldToMove::Steps::Own);
    hold.press();
    QTest::qWait(1000);
    EXPECT_TRUE(camera->moving());
    EXPECT_EQ(control->statusText(), QString::fromUtf8("Cámara en movimiento"));
    // Taken before release(), so the 100 ms cover the whole way from the release to the stop
    // written to the camera.
    const auto released = Clock::now();
    hold.release();
    const auto stopped = stopAfterMove(milliseconds(2000));
    ASSERT_TRUE(stopped) << "the release did not stop the camera";
    EXPECT_LT(*stopped - released, milliseconds(100));
    const auto writes = camera->speedWrites();
    EXPECT_EQ(writes.front().data, (std::vector<uint8_t>{0x01, 12, 0x00, 0}));
    // A hold is no step: pan-tilt-abs was never written.
    for (const auto& entry : camera->requests())
        EXPECT_FALSE(entry.setup.bRequest == usb::SET_CUR && entry.setup.wValue >> 8 == 0x0D);
    EXPECT_NE(control->statusText(), QString::fromUtf8("Cámara en movimiento"));
}

TEST_F(ContinuousMovesTest, AShortPressIsOneStep) {
    HoldToMove hold(*control, Move::Right, HoldToMove::Steps::Own);
    hold.press();
    QTest::qWait(50);
    hold.release();
    // The step is carried out on the camera thread; without this the position could be read before
    // it arrived.
    control->settleCamera();
    QTest::qWait(400); // time for a continuous move that should not come
    EXPECT_TRUE(camera->speedWrites().empty());
    // Exactly one step of 8 degrees, counted in arc seconds: 8 * 3600 = 28800.
    EXPECT_EQ(testsupport::panTiltOf(*camera).first, 8 * 3600);
}

TEST_F(ContinuousMovesTest, ARemoteMoveWithoutItsKeepAliveStopsByItself) {
    const auto asked = Clock::now();
    // Stays empty until the callback runs, so the final comparison with true fails for a missing
    // answer as well as for a failed move.
    std::optional<bool> answer;
    control->moveContinuously(
        QStringLiteral("tilt"), -0.5, [&](const CameraOutcome& done) { answer = bool(done); },
        [] { ADD_FAILURE() << "the camera has the relative control"; });
    const auto stopped = stopAfterMove(milliseconds(3000));
    ASSERT_TRUE(stopped) << "no stop without the keep-alive";
    // Asked once and never renewed, the move lasts about a second: the lower limit catches a stop
    // that comes too early, the upper one a camera left running.
    EXPECT_GE(*stopped - asked, milliseconds(900));
    EXPECT_LT(*stopped - asked, milliseconds(1200));
    EXPECT_EQ(answer, true);
}

TEST_F(ContinuousMovesTest, KeepAlivesKeepARemoteMoveGoing) {
    // Repeating the same request is the keep-alive; there is no separate call for it.
    auto ask = [&] {
        control->moveContinuously(
            QStringLiteral("pan"), 1, [](const CameraOutcome&) {}, [] {});
    };
    ask();
    // Four waits of 500 ms make two seconds, about twice what a single request lasts, so the
    // camera is still moving only if the repeats extend the move.
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(500);
        ask();
        EXPECT_TRUE(camera->moving()) << "stopped after " << (i + 1) * 500 << " ms";
    }
    bool stopped = false;
    control->stopMoving([&](const CameraOutcome& done) { stopped = bool(done); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return stopped; }, 2000));
    EXPECT_FALSE(camera->moving());
}

TEST_F(ContinuousMovesTest, TheLockStopsARunningMoveAndForbidsTheNext) {
    HoldToMove hold(*control, Move::ZoomIn, HoldToMove::Steps::Own);
    hold.press();
    // The lock must meet a move already under way; set earlier, it would only keep the move from
    // starting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->moving(); }, 2000));
    control->setLocked(true);
    // The button is still held here, so the stop comes from the lock and not from the release.
    ASSERT_TRUE(stopAfterMove(milliseconds(2000))) << "the lock left the camera moving";
    hold.release();
    // The count before the second press; that press is held 600 ms and has to leave it unchanged.
    const size_t writes = camera->speedWrites().size();
    hold.press();
    QTest::qWait(600);
    hold.release();
    // Lets a request still on its way reach the record before the writes are counted again.
    control->settleCamera();
    EXPECT_EQ(camera->speedWrites().size(), writes) << "a locked camera was sent a speed";
    EXPECT_EQ(control->statusText(), QString::fromUtf8("Movimientos bloqueados"));
    control->setLocked(false);
}

} // namespace
