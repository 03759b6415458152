// What one command of norq-camctl sends the camera, counted where the emulated kernel answers,
// over each route: the camera is found once and its interface opened once, and each control
// is described once (over libusb GET_INFO to GET_DEF, over V4L2 one VIDIOC_QUERYCTRL per V4L2
// control, whose one answer serves all five).

#include "camera/usb/LittleEndian.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"
#include "tests/camera/v4l2/ToolInEmulatedKernel.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <linux/videodev2.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using testsupport::EmulatedV4l2Camera;
using testsupport::UsbfsEvent;

// The usbfs events of a command: the driver let go and taken back, the claim and its release,
// and each control request by its bRequest.
std::vector<std::string> usbTraffic(const EmulatedV4l2Camera& camera) {
    std::vector<std::string> traffic;
    for (const UsbfsEvent& event : const_cast<EmulatedV4l2Camera&>(camera).usbDevice().events())
        switch (event.kind) {
        case UsbfsEvent::Kind::DriverDetached:
            traffic.push_back("detach");
            break;
        case UsbfsEvent::Kind::DriverAttached:
            traffic.push_back("attach");
            break;
        case UsbfsEvent::Kind::Claimed:
            traffic.push_back("claim");
            break;
        case UsbfsEvent::Kind::Released:
            traffic.push_back("release");
            break;
        case UsbfsEvent::Kind::Control: {
            char code[8];
            std::snprintf(code, sizeof code, "%02X", unsigned(event.setup[1]));
            traffic.push_back(code);
            break;
        }
        }
    return traffic;
}

std::vector<unsigned long> v4l2Traffic(const EmulatedV4l2Camera& camera) {
    std::vector<unsigned long> requests;
    for (const auto& call : camera.calls())
        requests.push_back(call.request);
    return requests;
}

class ToolTraffic : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        ASSERT_TRUE(QDir(home.path()).mkpath("Documents/Presets/Centro"));
        // Pan 10, tilt -5, zoom 300.
        ASSERT_TRUE(
            PresetToFile("Presets/Centro/Aula.presets", {{"Pizarra", "", "", "", -5, 10, 300}}));
        camera.usbDevice().clearEvents();
        camera.clearCalls();
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    testsupport::ToolRun run(const std::vector<std::string>& arguments, const char* backend) {
        camera.usbDevice().clearEvents();
        camera.clearCalls();
        return testsupport::runTool(NORQ_CAMCTL, arguments, backend, false,
                                    {"HOME=" + home.path().toStdString()});
    }

    QTemporaryDir home;
    QByteArray savedHome;
    EmulatedV4l2Camera camera{testsupport::sharedTestbed()};
};

struct TrafficCase {
    const char* name;
    const char* backend;
    std::vector<std::string> arguments;
    // Over libusb: what the usbfs node saw, and how many of its ioctls were not reaping.
    std::vector<std::string> usb;
    size_t usbfsIoctlsBesidesReaping;
    std::vector<unsigned long> v4l2;
};

const std::vector<std::string> kMove = {"move", "pan", "8"};
const std::vector<std::string> kRecall = {"recall", "Centro", "Aula", "Pizarra"};
// Stands for the camera's capture node in a case's arguments.
constexpr const char* kNode = "NODE";
constexpr unsigned long CAP = VIDIOC_QUERYCAP, QUERY = VIDIOC_QUERYCTRL, GET = VIDIOC_G_EXT_CTRLS,
                        SET = VIDIOC_S_EXT_CTRLS;
// Claiming with the driver detached and releasing with it reattached: GET_CAPABILITIES,
// DISCONNECT_CLAIM (refused), GETDRIVER, DISCONNECT, CLAIMINTERFACE, RELEASEINTERFACE, CONNECT.
constexpr size_t kClaimCycle = 7;

const TrafficCase kCases[] = {
    {"LibusbMove",
     "libusb",
     kMove,
     {"detach", "claim", "86", "82", "83", "84", "87", "81", "01", "release", "attach"},
     kClaimCycle + 7,
     {}},
    {"LibusbRecall",
     "libusb",
     kRecall,
     {"detach", "claim", "86", "82", "83", "84", "87", "01", "86", "82", "83", "84", "87", "01",
      "release", "attach"},
     kClaimCycle + 12,
     {}},
    // Pan and tilt are one query each, zoom one: the enumeration's QUERYCAP, then those.
    {"V4l2Move", "v4l2", kMove, {}, 0, {CAP, QUERY, QUERY, GET, SET}},
    {"V4l2Recall", "v4l2", kRecall, {}, 0, {CAP, QUERY, QUERY, SET, QUERY, SET}},
    // The automatic choice goes through V4L2 to the camera uvcvideo holds, and asks usbfs
    // nothing.
    {"AutoMove", "auto", kMove, {}, 0, {CAP, QUERY, QUERY, GET, SET}},
    // A camera named by its node is picked from the same enumeration the command moves it with.
    {"V4l2MoveByDevice",
     "v4l2",
     {"--device", kNode, "move", "pan", "8"},
     {},
     0,
     {CAP, QUERY, QUERY, GET, SET}},
};

class ToolTrafficCases : public ToolTraffic, public testing::WithParamInterface<TrafficCase> {};

TEST_P(ToolTrafficCases, FindsTheCameraOnceAndDescribesEachControlOnce) {
    const TrafficCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    for (std::string& word : arguments)
        if (word == kNode)
            word = camera.captureNode();
    const testsupport::ToolRun done = run(arguments, c.backend);
    ASSERT_EQ(done.status, 0) << done.err;
    EXPECT_EQ(done.err, "");
    EXPECT_EQ(usbTraffic(camera), c.usb);
    EXPECT_EQ(camera.usbDevice().ioctlsBesidesReaping(), c.usbfsIoctlsBesidesReaping);
    EXPECT_EQ(v4l2Traffic(camera), c.v4l2);

    // And the camera went where it was sent: 8 position units are 28800 arc-seconds on its
    // step; the scene's pan 10 and tilt -5 are 36000 and -18000, its zoom 300.
    const bool recall = c.arguments[0] == "recall";
    const std::vector<int32_t> expected =
        recall ? std::vector<int32_t>{36000, -18000, 300} : std::vector<int32_t>{28800, 0, 0};
    std::vector<int32_t> reached;
    if (c.usb.empty()) {
        for (uint32_t id : {V4L2_CID_PAN_ABSOLUTE, V4L2_CID_TILT_ABSOLUTE, V4L2_CID_ZOOM_ABSOLUTE})
            reached.push_back(camera.value(id).value_or(-1));
    } else {
        const auto panTilt = camera.usbDevice().current(1, 0x0D);
        const auto zoom = camera.usbDevice().current(1, 0x0B);
        reached = {int32_t(usb::loadLittleEndian(panTilt.data(), 4, true)),
                   int32_t(usb::loadLittleEndian(panTilt.data() + 4, 4, true)),
                   int32_t(usb::loadLittleEndian(zoom.data(), 2, false))};
    }
    EXPECT_EQ(reached, expected);
}

INSTANTIATE_TEST_SUITE_P(Commands, ToolTrafficCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
