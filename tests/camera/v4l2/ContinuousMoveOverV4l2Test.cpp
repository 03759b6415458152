// A continuous move through uvcvideo's pan_speed: a one-second move writes a non-zero speed,
// then 0 within 100 ms of the stop being asked for, and nothing more.

#include "bridge/CameraSession.h"
#include "bridge/ContinuousMoves.h"
#include "camera/usb/V4l2Host.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

testsupport::EmulatedV4l2Camera::Options continuousCamera() {
    testsupport::EmulatedV4l2Camera::Options options;
    options.model = usb::SimulatedCamera::otherWebcam(1);
    options.model->addRelativeControls();
    options.usb.videoControlBlock = options.model->classSpecificDescriptors();
    return options;
}

TEST(ContinuousMoveOverV4l2, AOneSecondMoveEndsWithSpeedZero) {
    testsupport::EmulatedV4l2Camera camera(testsupport::sharedTestbed(), continuousCamera());
    usb::V4l2Host host;
    bridge::CameraSession session(host);
    // Right: uvcvideo's negative limit is GET_MIN's speed (1 here), which a leftward speed
    // would be clamped to.
    const auto started = bridge::startContinuous(session, SpeedAxis::Pan, 1);
    ASSERT_TRUE(started);
    ASSERT_TRUE(*started) << "pan_speed not offered";
    EXPECT_EQ(camera.value(V4L2_CID_PAN_SPEED), 24);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const auto asked = Clock::now();
    ASSERT_TRUE(bridge::stopContinuous(session));
    EXPECT_EQ(camera.value(V4L2_CID_PAN_SPEED), 0);
    std::vector<int32_t> panSpeeds;
    Clock::time_point lastWrite{};
    for (const auto& call : camera.writes())
        for (const auto& [id, value] : call.controls)
            if (id == V4L2_CID_PAN_SPEED) {
                panSpeeds.push_back(value);
                lastWrite = call.at;
            }
    EXPECT_EQ(panSpeeds, (std::vector<int32_t>{24, 0}));
    EXPECT_LT(lastWrite - asked, std::chrono::milliseconds(100));
}

} // namespace
