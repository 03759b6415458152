// Each way a request can fail, on the emulated camera reached through libusb and through
// V4L2: the status the host layer returns, the boolean the controller gives its callers,
// and what `norq-camctl get pan-tilt-abs` says and exits with.

#include "camera/UVCController.h"
#include "camera/usb/LibusbHost.h"
#include "camera/usb/V4l2Host.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"
#include "tests/camera/v4l2/ToolInEmulatedKernel.h"

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::EmulatedV4l2Camera;
using testsupport::ToolRun;
using testsupport::withoutPermissionOverride;

ToolRun runTool(const std::vector<std::string>& arguments, const std::string& backend,
                bool asUser) {
    return testsupport::runTool(NORQ_CAMCTL, arguments, backend, asUser);
}

struct FailureCase {
    const char* name;
    const char* backend; // "libusb" or "v4l2"
    std::function<void(EmulatedV4l2Camera&)> fail;
    usb::Status status;
    int exitStatus;
    std::string message; // the tool's whole standard error
    bool asUser = false; // without the power to ignore the nodes' permissions
    // Before the tool runs, when it differs from `fail` (the tool first creates the control).
    std::function<void(EmulatedV4l2Camera&)> failForTheTool = nullptr;
};

void noAccess(EmulatedV4l2Camera& camera) {
    for (const auto& node :
         {camera.captureNode(), camera.metadataNode(), std::string("/dev/bus/usb/001/004")})
        std::filesystem::permissions(camera.nodeFile(node), std::filesystem::perms::none);
}

const FailureCase kCases[] = {
    {"LibusbStall", "libusb", [](auto& c) { c.usbDevice().stall(1, 0x0D, usb::GET_CUR); },
     usb::Status::Stall, 3, "cannot read pan-tilt-abs: the camera refused the request\n"},
    {"LibusbUnplug", "libusb", [](auto& c) { c.usbDevice().vanishAfter(0); }, usb::Status::NoDevice,
     1, "cannot read pan-tilt-abs: camera unplugged\n", false,
     [](auto& c) { c.usbDevice().vanishAfter(5); }},
    {"LibusbTimeOut", "libusb", [](auto& c) { c.usbDevice().setAnswering(false); },
     usb::Status::Timeout, 3, "cannot reach pan-tilt-abs: no answer within 2 s\n"},
    {"LibusbBusy", "libusb", [](auto& c) { c.usbDevice().holdElsewhere(true); }, usb::Status::Busy,
     3,
     "cannot reach pan-tilt-abs: the camera is busy (/dev/bus/usb/001/004): another program "
     "or driver holds it\n"},
    {"LibusbPermissionDenied", "libusb", noAccess, usb::Status::AccessDenied, 3,
     "cannot reach pan-tilt-abs: permission denied on /dev/bus/usb/001/004: install the udev "
     "rule 70-norq-camera.rules and replug the camera\n",
     true},
    {"V4l2Stall", "v4l2", [](auto& c) { c.failWith(EPIPE, VIDIOC_G_EXT_CTRLS); },
     usb::Status::Stall, 3, "cannot read pan-tilt-abs: the camera refused the request\n"},
    {"V4l2Unplug", "v4l2", [](auto& c) { c.failWith(ENODEV, VIDIOC_G_EXT_CTRLS); },
     usb::Status::NoDevice, 1, "cannot read pan-tilt-abs: camera unplugged\n"},
    {"V4l2TimeOut", "v4l2", [](auto& c) { c.failWith(ETIMEDOUT, VIDIOC_G_EXT_CTRLS); },
     usb::Status::Timeout, 3, "cannot read pan-tilt-abs: no answer in time\n"},
    {"V4l2Busy", "v4l2", [](auto& c) { c.failWith(EBUSY, VIDIOC_G_EXT_CTRLS); }, usb::Status::Busy,
     3,
     "cannot read pan-tilt-abs: the camera is busy (/dev/video0): another program or driver "
     "holds it\n"},
    {"V4l2PermissionDenied", "v4l2", noAccess, usb::Status::AccessDenied, 3,
     "cannot reach pan-tilt-abs: permission denied on /dev/video0: add your user to the video "
     "group (sudo usermod -aG video $USER) and log in again\n",
     true},
};

class CameraFailures : public testing::TestWithParam<FailureCase> {};

// Whether GET_CUR of pan-tilt-abs fails with the case's status through the host layer.
bool failsWithTheStatus(const FailureCase& c) {
    usb::LibusbHost libusb;
    usb::V4l2Host v4l2;
    usb::Host& host = std::string(c.backend) == "libusb" ? static_cast<usb::Host&>(libusb) : v4l2;
    auto camera = UVCController::uvcControllerWithVendorId(host, 0x2574, 0x09C0);
    uint8_t answer[8];
    const bool answered = camera && camera->getData(answer, usb::GET_CUR, 8, 0x0D, 1);
    const bool matches = camera && !answered && camera->lastFailure().status == c.status;
    return matches;
}

TEST_P(CameraFailures, NameTheirCause) {
    const FailureCase& c = GetParam();
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    c.fail(camera);

    if (c.asUser) {
        // Root passes every permission check: the check runs in a child without that power.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        EXPECT_EXIT(
            {
                withoutPermissionOverride();
                std::_Exit(failsWithTheStatus(c) ? 0 : 1);
            },
            testing::ExitedWithCode(0), "^$");
    } else {
        EXPECT_TRUE(failsWithTheStatus(c)) << "want " << usb::statusName(c.status);
    }
    if (c.failForTheTool)
        c.failForTheTool(camera);

    const ToolRun run = runTool({"get", "pan-tilt-abs"}, c.backend, c.asUser);
    EXPECT_EQ(run.status, c.exitStatus);
    EXPECT_EQ(run.err, c.message);
    EXPECT_EQ(run.out, "");

    for (const auto& node :
         {camera.captureNode(), camera.metadataNode(), std::string("/dev/bus/usb/001/004")})
        std::filesystem::permissions(camera.nodeFile(node), std::filesystem::perms::owner_all);
}

INSTANTIATE_TEST_SUITE_P(Causes, CameraFailures, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over V4L2 the listing ends by naming the catalogue controls uvcvideo has no V4L2 control
// for; through libusb every control can be asked.
TEST(CameraControlsListing, NamesWhatTheRouteCannotReach) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    const ToolRun v4l2 = runTool({"controls"}, "v4l2", false);
    EXPECT_EQ(v4l2.status, 0) << v4l2.err;
    const std::string last = "not reachable through /dev/video0: scanning-mode exposure-time-rel "
                             "focus-rel roll-abs roll-rel auto-white-balance-component "
                             "digital-multiplier digital-multiplier-limit analog-video-standard "
                             "analog-lock-status\n";
    ASSERT_GE(v4l2.out.size(), last.size());
    EXPECT_EQ(v4l2.out.substr(v4l2.out.size() - last.size()), last);
    EXPECT_NE(v4l2.out.find("pan-tilt-abs {"), std::string::npos);

    const ToolRun libusb = runTool({"controls"}, "libusb", false);
    EXPECT_EQ(libusb.status, 0) << libusb.err;
    EXPECT_EQ(libusb.out.find("not reachable"), std::string::npos);
    EXPECT_NE(libusb.out.find("pan-tilt-abs {"), std::string::npos);
}

// A control whose bit is set but whose description the camera refuses is named on stderr,
// one line each, and the listing still succeeds. Through libusb the emulated camera answers
// only pan-tilt and zoom, so the four other controls its processing unit advertises are
// refused; over V4L2 the driver lacks the one control taken away.
TEST(CameraControlsListing, NamesWhatIsAdvertisedButRefused) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    const ToolRun libusb = runTool({"controls"}, "libusb", false);
    EXPECT_EQ(libusb.status, 0);
    EXPECT_EQ(libusb.err, "advertised but refused: brightness: the camera refused the request\n"
                          "advertised but refused: contrast: the camera refused the request\n"
                          "advertised but refused: saturation: the camera refused the request\n"
                          "advertised but refused: sharpness: the camera refused the request\n");

    camera.removeControl(V4L2_CID_BRIGHTNESS);
    const ToolRun v4l2 = runTool({"controls"}, "v4l2", false);
    EXPECT_EQ(v4l2.status, 0);
    EXPECT_EQ(v4l2.err, "advertised but refused: brightness: the camera refused the request\n");
    EXPECT_NE(v4l2.out.find("contrast {"), std::string::npos);
}

// --device names the camera by its video node, over either route; the metadata node of the
// same camera leads to it too.
TEST(CameraByDevice, TheVideoNodeLeadsToItsCamera) {
    EmulatedV4l2Camera camera(testsupport::sharedTestbed());
    for (const char* backend : {"v4l2", "libusb"})
        for (const std::string& node : {camera.captureNode(), camera.metadataNode()}) {
            const ToolRun run = runTool({"--device", node, "get", "zoom-abs"}, backend, false);
            EXPECT_EQ(run.status, 0) << backend << " " << node << ": " << run.err;
            EXPECT_EQ(run.out, "0\n");
        }
}

} // namespace
