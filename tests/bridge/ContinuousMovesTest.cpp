// Continuous moves on the simulated camera: the fraction put on the camera's speed steps,
// the bytes of a start and a stop, and that only a camera that advertises the relative
// controls is ever sent one (opening, reading and the check at start write nothing).

#include "bridge/ContinuousMoves.h"
#include "bridge/CameraSession.h"
#include "tests/support/SimulatedBus.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using bridge::CameraSession;

TEST(SpeedUnits, PutTheFractionOnTheCameraSteps) {
    const SpeedRange range{2, 24, 2};
    const struct {
        double fraction;
        int32_t units;
    } cases[] = {
        {0, 0},    {1, 24},     {-1, -24},
        {0.5, 12}, {-0.25, -6}, {0.01, 2}, // never below the slowest, so never 0 for a move
        {0.3, 8},                          // 7.2 on the step of 2
        {5, 24},                           // past the end, the end
        {-5, -24},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bridge::speedUnitsOf(range, c.fraction), c.units) << c.fraction;
    EXPECT_EQ(bridge::speedUnitsOf(range, std::nan("")), 0);
}

class ContinuousMoves : public testing::Test {
protected:
    ContinuousMoves() {
        camera = usb::SimulatedCamera::otherWebcam(1);
        camera->addRelativeControls();
        bus.addCamera(camera);
    }
    std::vector<int> setRequests() const {
        std::vector<int> sets;
        for (const auto& entry : camera->requests())
            if (entry.setup.bRequest == usb::SET_CUR)
                sets.push_back(entry.setup.wValue >> 8);
        return sets;
    }
    testsupport::SimulatedBus bus;
    std::shared_ptr<usb::SimulatedCamera> camera;
    CameraSession session{bus.host};
};

TEST_F(ContinuousMoves, StartAndStopWriteDirectionAndSpeed) {
    const struct {
        SpeedAxis axis;
        double fraction;
        uint8_t selector;
        std::vector<uint8_t> start;
    } cases[] = {
        {SpeedAxis::Pan, 0.5, 0x0E, {0x01, 12, 0x00, 0}},
        {SpeedAxis::Tilt, -1, 0x0E, {0x00, 0, 0xFF, 20}},
        {SpeedAxis::Zoom, 0.25, 0x0C, {0x01, 0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.axis));
        camera->clearLog();
        const auto started = bridge::startContinuous(session, c.axis, c.fraction);
        ASSERT_TRUE(started && *started);
        EXPECT_TRUE(camera->moving());
        ASSERT_TRUE(bridge::stopContinuous(session));
        EXPECT_FALSE(camera->moving());
        const auto writes = camera->speedWrites();
        ASSERT_GE(writes.size(), 3u);
        const auto& start = writes[writes.size() - 3];
        EXPECT_EQ(start.selector, c.selector);
        EXPECT_EQ(start.data, c.start);
        EXPECT_EQ(writes[writes.size() - 2].data, (std::vector<uint8_t>{0, 0, 0, 0}));
        EXPECT_EQ(writes.back().data, (std::vector<uint8_t>{0, 0, 0}));
    }
}

// The relative controls' default holds a speed: making them (GET_INFO, MIN, MAX, RES, DEF),
// reading them and checking a still camera at start send no SET_CUR at all.
TEST_F(ContinuousMoves, OpeningAndCheckingAStillCameraWriteNothing) {
    ASSERT_TRUE(session.readPanTiltSpeed());
    ASSERT_TRUE(session.readZoomSpeed());
    const auto checked = bridge::stopIfLeftMoving(session);
    ASSERT_TRUE(checked);
    EXPECT_FALSE(*checked);
    EXPECT_EQ(setRequests(), std::vector<int>{});
}

TEST_F(ContinuousMoves, ACameraLeftMovingIsStopped) {
    camera->control(1, 0x0C)->cur = {0xFF, 0, 5};
    const auto checked = bridge::stopIfLeftMoving(session);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(*checked);
    EXPECT_EQ(camera->control(1, 0x0C)->cur, (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_EQ(camera->control(1, 0x0E)->cur, (std::vector<uint8_t>{0, 0, 0, 0}));
}

// The supported model advertises no relative control: no request reaches one, and a start
// says so without sending anything.
TEST(ContinuousMovesOnTheSupportedCamera, SendNothingToARelativeControl) {
    testsupport::SimulatedBus bus;
    auto camera = bus.addCamera();
    CameraSession session(bus.host);
    const auto started = bridge::startContinuous(session, SpeedAxis::Pan, 1);
    ASSERT_TRUE(started);
    EXPECT_FALSE(*started);
    EXPECT_TRUE(bridge::stopContinuous(session));
    EXPECT_TRUE(bridge::stopIfLeftMoving(session));
    for (const auto& entry : camera->requests()) {
        const int selector = entry.setup.wValue >> 8;
        EXPECT_NE(selector, 0x0E);
        EXPECT_NE(selector, 0x0C);
    }
}

} // namespace
