// The V4L2 backend end to end against an emulated camera held by uvcvideo: real sysfs
// discovery, node choice and V4L2 ioctls, through UVCController.

#include "camera/usb/V4l2Host.h"
#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/camera_access.h"
#include "camera/usb/AutoHost.h"
#include "camera/usb/LibusbHost.h"
#include "camera/usb/VideoControlDescriptors.h"
#include "tests/camera/RealCameras.h"
#include "tests/camera/v4l2/EmulatedV4l2Camera.h"
#include "tests/support/TestNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/capability.h>
#include <linux/videodev2.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

using testing::ElementsAre;
using testing::Pair;
using testsupport::EmulatedV4l2Camera;
using testsupport::V4l2Call;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs UVCController over usb::V4l2Host against emulated cameras in a shared testbed and checks
// both ends: the UVC-style answers that come back, and the V4L2 calls and control values the
// emulated camera recorded. A test plugs its camera first and then asks for a controller, because
// discovery looks at what is attached at that moment. Tests that count calls clear the camera's
// log after discovery, so that only the request under test is counted. The fixture holds the host
// and the cameras; the parameterised fixtures derived from it run tables of requests through the
// same helpers.
constexpr uint8_t kCameraTerminal = 1, kProcessingUnit = 2;
// UVC control selectors of the camera terminal. A request carries the selector in the high byte of
// wValue, so 0x0D travels as 0x0D00.
constexpr uint8_t kPanTilt = 0x0D, kZoom = 0x0B;

// The emulated cameras here are all created in this one testbed, so its counters run on from test
// to test; compare differences, not totals.
testsupport::UmockdevTestbed& testbed() {
    return testsupport::sharedTestbed();
}

// Packs each value into `size` bytes, lowest byte first, negatives in two's complement: le({300},
// 2) is 2C 01 and le({-20}, 2) is EC FF. Pan-tilt takes two 4-byte values, pan before tilt.
Bytes le(std::initializer_list<int64_t> values, int size) {
    return usb::packLittleEndian(values, size);
}

// Base of the tests here: plug() adds cameras, controller() finds the default one, and get() and
// set() send one class request each.
class V4l2Backend : public testing::Test {
protected:
    // The returned reference stays valid when further cameras are plugged, because the vector
    // holds pointers and the camera itself does not move. It ends with cameras.clear() or with the
    // fixture.
    EmulatedV4l2Camera& plug(EmulatedV4l2Camera::Options options = {}) {
        cameras.push_back(std::make_unique<EmulatedV4l2Camera>(testbed(), std::move(options)));
        return *cameras.back();
    }

    // Enumerates afresh on each call, so plug() has to come first. The result is null when no
    // camera with these IDs can be found, and callers assert on it before they use it.
    std::shared_ptr<UVCController> controller() {
        return UVCController::uvcControllerWithVendorId(host, 0x2574, 0x09C0);
    }

    // Sends one read and returns its bytes, or nullopt when the controller reports failure; the
    // cause is then in lastFailure(). Note that `unit` comes before `length` here, while getData()
    // wants length, selector and unit.
    static std::optional<Bytes> get(UVCController& c, uint8_t request, uint8_t selector,
                                    uint8_t unit, int length) {
        // The filler makes a read that succeeds without filling the whole buffer visible in the
        // comparison; zeros could pass for a real answer.
        Bytes buffer(size_t(length), 0xEE);
        if (!c.getData(buffer.data(), request, length, selector, unit))
            return std::nullopt;
        return buffer;
    }

    // `data` is taken by value so that callers can pass a temporary and setData() still gets a
    // writable buffer. The length sent is the vector's size, so a wrong-sized vector makes a
    // wrong-sized request.
    static bool set(UVCController& c, Bytes data, uint8_t selector, uint8_t unit) {
        return c.setData(data.data(), int(data.size()), selector, unit);
    }

    // Declared before the cameras, so it is destroyed after them.
    usb::V4l2Host host;
    // Emulated cameras stay plugged for as long as they are in here.
    std::vector<std::unique_ptr<EmulatedV4l2Camera>> cameras;
};

TEST_F(V4l2Backend, FindsTheCameraAsLibusbWouldDescribeIt) {
    plug();
    auto controllers = UVCController::uvcControllers(host);
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 1u);
    const auto& camera = *controllers->front();
    EXPECT_EQ(camera.vendorId(), 0x2574);
    EXPECT_EQ(camera.productId(), 0x09C0);
    // The bus number is in the top byte and the first port in the next four bits: bus 1, port 2
    // gives 0x01200000.
    EXPECT_EQ(camera.locationId(), 0x01200000u);
    EXPECT_EQ(camera.deviceName(), "PTZ Pro Camera");
    // Binary-coded decimal: 0x0110 is UVC 1.10.
    EXPECT_EQ(camera.uvcVersion(), 0x0110);
    EXPECT_EQ(camera.videoInterfaceIndex(), 0);
    // A bitmap, lowest byte first: 0x0A in the second byte sets bits 9 and 11, absolute zoom and
    // absolute pan-tilt.
    EXPECT_EQ(camera.terminalControlsAvailable(), Bytes({0x00, 0x0A, 0x00}));
    // 0x1B sets bits 0, 1, 3 and 4: brightness, contrast, saturation and sharpness. Bit 2, hue, is
    // clear, which a later test relies on.
    EXPECT_EQ(camera.processingUnitControlsAvailable(), Bytes({0x1B, 0x00}));

    // The same device as the libusb backend sees it: same place, same descriptor block.
    usb::LibusbHost libusb;
    auto seen = libusb.devices();
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->size(), 1u);
    auto v4l2 = host.devices();
    // The size is checked in the same assertion, because front() on an empty list is undefined.
    ASSERT_TRUE(v4l2 && v4l2->size() == 1);
    EXPECT_EQ(v4l2->front()->locationId(), seen->front()->locationId());
    EXPECT_EQ(v4l2->front()->name(), seen->front()->name());
    // UVCController works from this block, so equal bytes mean that it derives the same units and
    // controls whichever backend found the camera.
    EXPECT_EQ(v4l2->front()->videoControlInterface()->classSpecificDescriptors(),
              seen->front()->videoControlInterface()->classSpecificDescriptors());
}

// The two layers report emptiness differently: the host returns an engaged but empty list, since
// listing worked, while uvcControllers() turns "none" into nullopt.
TEST_F(V4l2Backend, NoCameraIsNoController) {
    EXPECT_EQ(UVCController::uvcControllers(host), std::nullopt);
    auto devices = host.devices();
    ASSERT_TRUE(devices);
    EXPECT_TRUE(devices->empty());
}

// One read request to the camera terminal and the exact bytes it must return.
struct LimitCase {
    const char* what;
    uint8_t request, selector;
    // wLength of the request; for a successful answer it is also the size of `expected`.
    int length;
    Bytes expected;
};

class V4l2Limits : public V4l2Backend, public testing::WithParamInterface<LimitCase> {};

// The controller is given UVC requests only; the answers have to be put together from what the
// V4L2 node says about its controls, in the byte layout a UVC camera would use.
TEST_P(V4l2Limits, ComeFromQueryCtrl) {
    const auto& c = GetParam();
    plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(get(*camera, c.request, c.selector, kCameraTerminal, c.length), c.expected) << c.what;
}

// Pan and tilt count arc-seconds, so ±612000 is ±170 degrees, ±324000 is ±90 degrees and the
// resolution of 3600 is one degree. Zoom has no unit and takes two bytes: 16384 is 0x4000, sent as
// 00 40. An info byte of 0x03 means that both GET and SET are supported.
INSTANTIATE_TEST_SUITE_P(
    PanTiltAndZoom, V4l2Limits,
    testing::Values(LimitCase{"pan-tilt info", usb::GET_INFO, kPanTilt, 1, {0x03}},
                    LimitCase{"pan-tilt min", usb::GET_MIN, kPanTilt, 8, le({-612000, -324000}, 4)},
                    LimitCase{"pan-tilt max", usb::GET_MAX, kPanTilt, 8, le({612000, 324000}, 4)},
                    LimitCase{"pan-tilt res", usb::GET_RES, kPanTilt, 8, le({3600, 3600}, 4)},
                    LimitCase{"pan-tilt def", usb::GET_DEF, kPanTilt, 8, le({0, 0}, 4)},
                    LimitCase{"zoom info", usb::GET_INFO, kZoom, 1, {0x03}},
                    LimitCase{"zoom min", usb::GET_MIN, kZoom, 2, le({0}, 2)},
                    LimitCase{"zoom max", usb::GET_MAX, kZoom, 2, le({16384}, 2)},
                    LimitCase{"zoom res", usb::GET_RES, kZoom, 2, le({1}, 2)},
                    LimitCase{"zoom def", usb::GET_DEF, kZoom, 2, le({0}, 2)}));

TEST_F(V4l2Backend, CreatesControlsFromTheNodesRanges) {
    EmulatedV4l2Camera::Options options;
    // The initialiser runs info, minimum, maximum, resolution, default, current. Each pan value
    // here differs from its tilt value, so swapped halves or mixed-up limits would show below.
    options.model->setControl(kCameraTerminal, kPanTilt,
                              {0x03, le({-180000, -90000}, 4), le({180000, 90000}, 4),
                               le({100, 50}, 4), le({1000, -500}, 4), le({0, 0}, 4)});
    plug(options);
    auto camera = controller();
    ASSERT_TRUE(camera);
    auto panTilt = camera->controlWithName("pan-tilt-abs");
    ASSERT_TRUE(panTilt);
    // Both follow from the info byte 0x03 given above: bit 0 is GET, bit 1 is SET.
    EXPECT_TRUE(panTilt->supportsGetValue() && panTilt->supportsSetValue());
    EXPECT_EQ(panTilt->minimum()->stringValue(), "{pan=-180000,tilt=-90000}");
    EXPECT_EQ(panTilt->maximum()->stringValue(), "{pan=180000,tilt=90000}");
    EXPECT_EQ(panTilt->stepSize()->stringValue(), "{pan=100,tilt=50}");
    EXPECT_EQ(panTilt->defaultValue()->stringValue(), "{pan=1000,tilt=-500}");
    auto zoom = camera->controlWithName("zoom-abs");
    ASSERT_TRUE(zoom);
    // Zoom was not overridden, so it keeps the range of the default model.
    EXPECT_EQ(zoom->maximum()->stringValue(), "16384");
}

TEST_F(V4l2Backend, AControlTheNodeLacksIsNotCreated) {
    auto& emulated = plug();
    // The descriptors still advertise zoom; only the V4L2 control goes away. The advertised bit
    // alone must not be enough to create the control object.
    emulated.removeControl(V4L2_CID_ZOOM_ABSOLUTE);
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->controlWithName("zoom-abs"), nullptr);
    EXPECT_NE(camera->controlWithName("pan-tilt-abs"), nullptr);
}

TEST_F(V4l2Backend, ReadsTheCurrentPositionInOneCall) {
    auto& emulated = plug();
    // Values are set on the V4L2 side, so the read below has to translate them into UVC bytes
    // rather than echo an earlier write.
    emulated.setValue(V4L2_CID_PAN_ABSOLUTE, 36000);
    emulated.setValue(V4L2_CID_TILT_ABSOLUTE, -7200);
    emulated.setValue(V4L2_CID_ZOOM_ABSOLUTE, 300);
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Drops whatever was logged up to here, so that the count of one below is for the position
    // read alone.
    emulated.clearCalls();
    EXPECT_EQ(get(*camera, usb::GET_CUR, kPanTilt, kCameraTerminal, 8), le({36000, -7200}, 4));
    // The log is copied before the zoom read further down, which would add to it.
    const auto calls = emulated.calls();
    ASSERT_EQ(calls.size(), 1u);
    // The extended ioctl carries several controls at once, so pan and tilt come from one request
    // and cannot belong to two different moments of a move.
    EXPECT_EQ(calls[0].request, VIDIOC_G_EXT_CTRLS);
    EXPECT_EQ(get(*camera, usb::GET_CUR, kZoom, kCameraTerminal, 2), le({300}, 2));
}

TEST_F(V4l2Backend, WritesPanAndTiltTogetherInOneCall) {
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Cleared after discovery, so that `writes` holds only what set() caused.
    emulated.clearCalls();
    EXPECT_TRUE(set(*camera, le({72000, -3600}, 4), kPanTilt, kCameraTerminal));
    const auto writes = emulated.writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].node, emulated.captureNode());
    // Both axes must be in the same write. Two separate writes would move the camera along one
    // axis first and then along the other.
    EXPECT_THAT(writes[0].controls, ElementsAre(Pair(V4L2_CID_PAN_ABSOLUTE, 72000),
                                                Pair(V4L2_CID_TILT_ABSOLUTE, -3600)));
    // Reads back through the UVC side too, which shows that packing and unpacking agree on order
    // and sign.
    EXPECT_EQ(get(*camera, usb::GET_CUR, kPanTilt, kCameraTerminal, 8), le({72000, -3600}, 4));
}

// A click is a read access and a write access; each opens the video node once, for the
// discovery and all of its requests together.
TEST_F(V4l2Backend, AClickOpensTheVideoNodeOncePerAccess) {
    auto& emulated = plug();
    // The testbed's counter is cumulative, so the opening count is taken as a difference.
    const int before = testbed().openings(emulated.captureNode());
    ASSERT_EQ(getPanTiltPosition(host), "0,0");
    // 28862 is not a multiple of the camera's step of 3600; the position that arrives is 8 x 3600
    // = 28800, as checked below. The return value 1 is success.
    ASSERT_EQ(setPanTiltPosition(host, 28862, 0), 1);
    EXPECT_EQ(testbed().openings(emulated.captureNode()) - before, 2);
    EXPECT_EQ(emulated.value(V4L2_CID_PAN_ABSOLUTE), 28800);
}

// A zoom write names the zoom control alone: pan and tilt must not be written again with it. 16000
// is 0x3E80, sent as 80 3E.
TEST_F(V4l2Backend, WritesZoomAlone) {
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    emulated.clearCalls();
    EXPECT_TRUE(set(*camera, le({16000}, 2), kZoom, kCameraTerminal));
    const auto writes = emulated.writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_THAT(writes[0].controls, ElementsAre(Pair(V4L2_CID_ZOOM_ABSOLUTE, 16000)));
    EXPECT_EQ(emulated.value(V4L2_CID_ZOOM_ABSOLUTE), 16000);
}

TEST_F(V4l2Backend, ProcessingUnitControlsKeepTheirSign) {
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Selector 0x02 on the processing unit is brightness, a signed 16-bit value: -64 is C0 FF.
    // Read as unsigned it would be 65472.
    EXPECT_EQ(get(*camera, usb::GET_MIN, 0x02, kProcessingUnit, 2), le({-64}, 2));
    EXPECT_TRUE(set(*camera, le({-20}, 2), 0x02, kProcessingUnit));
    // EC FF has to arrive at the V4L2 control as -20, not as 65516; the sign is extended from 16
    // to 32 bits on the way.
    EXPECT_EQ(emulated.value(V4L2_CID_BRIGHTNESS), -20);
    EXPECT_EQ(get(*camera, usb::GET_DEF, 0x03, kProcessingUnit, 2), le({50}, 2));
}

// The raw fields of a setup packet, so that a case can hold combinations which get() and set()
// cannot express, such as a direction that contradicts the request.
struct RefusedCase {
    const char* what;
    uint8_t bmRequestType, bRequest;
    uint8_t selector, unit, interface;
    // Also decides the size of the buffer behind the request.
    uint16_t wLength;
};

class V4l2Refused : public V4l2Backend, public testing::WithParamInterface<RefusedCase> {};

// Fails as a stall would, without asking the node anything.
TEST_P(V4l2Refused, FailsWithoutAnIoctl) {
    const auto& c = GetParam();
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Opened before the log is cleared, so that nothing the opening does is mistaken for a call
    // made by the request.
    camera->setIsInterfaceOpen(true);
    emulated.clearCalls();
    // One byte more than the request names, so the vector is not empty whatever the case's length.
    Bytes buffer(c.wLength + 1, 0);
    // wValue holds the selector in its high byte, wIndex the unit in its high byte and the
    // interface in its low one: pan-tilt at unit 1, interface 0 is wValue 0x0D00 and wIndex
    // 0x0100.
    usb::ControlRequest request{c.bmRequestType,
                                c.bRequest,
                                uint16_t(c.selector << 8),
                                uint16_t(c.unit << 8 | c.interface),
                                c.wLength,
                                buffer.data()};
    EXPECT_FALSE(camera->sendControlRequest(request)) << c.what;
    EXPECT_EQ(camera->lastFailure().status, usb::Status::Stall) << c.what;
    // An empty log shows that the request was judged before the node was involved, so a malformed
    // write cannot reach the camera.
    EXPECT_TRUE(emulated.calls().empty()) << c.what;
}

// 0xA1 is a class read from an interface and 0x21 a class write to one. Each row departs from a
// request that would work: in length, request code, selector, unit, interface or direction. The
// last is the standard read of the 18-byte device descriptor, which is no control request at all.
INSTANTIATE_TEST_SUITE_P(
    Requests, V4l2Refused,
    testing::Values(
        RefusedCase{"pan-tilt read with 4 bytes", 0xA1, usb::GET_CUR, kPanTilt, 1, 0, 4},
        RefusedCase{"pan-tilt write with 9 bytes", 0x21, usb::SET_CUR, kPanTilt, 1, 0, 9},
        RefusedCase{"zoom minimum with 4 bytes", 0xA1, usb::GET_MIN, kZoom, 1, 0, 4},
        RefusedCase{"info with 2 bytes", 0xA1, usb::GET_INFO, kZoom, 1, 0, 2},
        RefusedCase{"GET_LEN", 0xA1, usb::GET_LEN, kZoom, 1, 0, 2},
        RefusedCase{"scanning mode (uvcvideo has no V4L2 control)", 0xA1, usb::GET_CUR, 0x01, 1, 0,
                    1},
        RefusedCase{"roll-abs (uvcvideo has no V4L2 control)", 0xA1, usb::GET_CUR, 0x0F, 1, 0, 2},
        RefusedCase{"auto-exposure mode has no range", 0xA1, usb::GET_MIN, 0x02, 1, 0, 1},
        RefusedCase{"a unit that is neither", 0xA1, usb::GET_CUR, kPanTilt, 3, 0, 8},
        RefusedCase{"another interface", 0xA1, usb::GET_CUR, kPanTilt, 1, 1, 8},
        RefusedCase{"a read sent as a write", 0x21, usb::GET_CUR, kPanTilt, 1, 0, 8},
        RefusedCase{"a write sent as a read", 0xA1, usb::SET_CUR, kPanTilt, 1, 0, 8},
        RefusedCase{"a standard request", 0x80, 0x06, 0x01, 0, 0, 18}));

TEST_F(V4l2Backend, AControlTheNodeLacksHasNoInfo) {
    auto& emulated = plug();
    // Pan stays while tilt goes, so the pan-tilt pair has only one of its two V4L2 controls.
    emulated.removeControl(V4L2_CID_TILT_ABSOLUTE);
    emulated.removeControl(V4L2_CID_ZOOM_ABSOLUTE);
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(get(*camera, usb::GET_INFO, kZoom, kCameraTerminal, 1), std::nullopt);
    EXPECT_EQ(get(*camera, usb::GET_CUR, kZoom, kCameraTerminal, 2), std::nullopt);
    // Half of pan-tilt is as good as none.
    EXPECT_EQ(get(*camera, usb::GET_INFO, kPanTilt, kCameraTerminal, 1), std::nullopt);
    // Refused as a whole: writing the one half that exists would report success for a move that
    // was only partly made.
    EXPECT_FALSE(set(*camera, le({0, 0}, 4), kPanTilt, kCameraTerminal));
    // Mapped, but not a control of this camera.
    EXPECT_EQ(get(*camera, usb::GET_INFO, 0x06, kProcessingUnit, 1), std::nullopt);
    EXPECT_EQ(camera->lastFailure().status, usb::Status::Stall);
}

TEST_F(V4l2Backend, AReadOnlyControlOffersGetOnly) {
    auto& emulated = plug();
    // Flags are set before the controller is made, so discovery and the requests below both see
    // them.
    emulated.setFlags(V4L2_CID_ZOOM_ABSOLUTE, V4L2_CTRL_FLAG_READ_ONLY);
    emulated.setFlags(V4L2_CID_TILT_ABSOLUTE, V4L2_CTRL_FLAG_DISABLED);
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Only bit 0, GET, is left in the info byte; bit 1, SET, has to go.
    EXPECT_EQ(get(*camera, usb::GET_INFO, kZoom, kCameraTerminal, 1), Bytes{0x01});
    EXPECT_FALSE(set(*camera, le({5}, 2), kZoom, kCameraTerminal));
    EXPECT_EQ(camera->lastFailure().status, usb::Status::Stall) << "EACCES of a read-only control";
    // Tilt is disabled, which counts like a tilt that is not there, so the pair has no info
    // although pan is intact.
    EXPECT_EQ(get(*camera, usb::GET_INFO, kPanTilt, kCameraTerminal, 1), std::nullopt);
}

// The camera's four exposure modes go over V4L2 as uvcvideo's menu entries, and come back
// as the same UVC bits; GET_RES is the bitmap of the modes the menu offers.
TEST_F(V4l2Backend, AutoExposureModeRoundTrip) {
    EmulatedV4l2Camera::Options options;
    // Minimum and maximum are left empty because this control is a set of modes. 0x0F in the
    // resolution's place offers all four; default and current are both 0x08.
    options.model->setControl(kCameraTerminal, 0x02, {0x03, {}, {}, {0x0F}, {0x08}, {0x08}});
    // The camera terminal announces auto-exposure-mode (bit 1) besides zoom and pan-tilt.
    options.usb.videoControlBlock = usb::videoControlBlock(
        {usb::inputTerminal({0x02, 0x0A, 0x00}), usb::processingUnit({0x1B, 0x00})});
    auto& emulated = plug(options);
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Built from the menu entries the node offers: bits 1, 2, 4 and 8 make 0x0F.
    EXPECT_EQ(get(*camera, usb::GET_RES, 0x02, kCameraTerminal, 1), Bytes{0x0F});
    EXPECT_EQ(get(*camera, usb::GET_DEF, 0x02, kCameraTerminal, 1), Bytes{0x08});
    EXPECT_EQ(get(*camera, usb::GET_MIN, 0x02, kCameraTerminal, 1), std::nullopt);
    // The mapping has to be a table and not a shift, because V4L2 numbers auto 0 and manual 1: UVC
    // bit 1 is entry 1, bit 2 is entry 0, bit 4 is entry 2 and bit 8 is entry 3.
    const std::pair<uint8_t, int32_t> modes[] = {{1, V4L2_EXPOSURE_MANUAL},
                                                 {2, V4L2_EXPOSURE_AUTO},
                                                 {4, V4L2_EXPOSURE_SHUTTER_PRIORITY},
                                                 {8, V4L2_EXPOSURE_APERTURE_PRIORITY}};
    for (const auto& [bit, entry] : modes) {
        SCOPED_TRACE(int(bit));
        ASSERT_TRUE(set(*camera, {bit}, 0x02, kCameraTerminal));
        EXPECT_EQ(emulated.value(V4L2_CID_EXPOSURE_AUTO), entry);
        EXPECT_EQ(get(*camera, usb::GET_CUR, 0x02, kCameraTerminal, 1), Bytes{bit});
    }
    // Not one mode: refused like a stall, nothing written.
    emulated.clearCalls();
    // 0x03 has two mode bits set, while a menu control holds exactly one entry.
    EXPECT_FALSE(set(*camera, {0x03}, 0x02, kCameraTerminal));
    EXPECT_EQ(camera->lastFailure().status, usb::Status::Stall);
    EXPECT_TRUE(emulated.writes().empty());

    // The control object sees what the camera itself would answer: no range, the modes'
    // bitmap as GET_RES.
    auto mode = camera->controlWithName("auto-exposure-mode");
    ASSERT_TRUE(mode);
    EXPECT_FALSE(mode->hasRange());
    EXPECT_EQ(mode->stepSize()->stringValue(), "15");
    // The last mode set in the loop above was 8, and the refused write left it there.
    EXPECT_EQ(mode->currentValue()->stringValue(), "8");
    // As `norq-camctl set auto-exposure-mode 4` does.
    ASSERT_TRUE(mode->setCurrentValueFromCString("4", 0));
    ASSERT_TRUE(mode->writeFromCurrentValue());
    EXPECT_EQ(emulated.value(V4L2_CID_EXPOSURE_AUTO), V4L2_EXPOSURE_SHUTTER_PRIORITY);
}

TEST_F(V4l2Backend, ACameraOfferingFewerModesOffersThemOnly) {
    EmulatedV4l2Camera::Options options;
    // 0x09 offers manual (1) and aperture priority (8) only; the current mode is manual. The
    // descriptors do not announce this control, yet raw requests to it are still answered.
    options.model->setControl(kCameraTerminal, 0x02, {0x03, {}, {}, {0x09}, {0x08}, {0x01}});
    auto& emulated = plug(options);
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(get(*camera, usb::GET_RES, 0x02, kCameraTerminal, 1), Bytes{0x09});
    EXPECT_EQ(get(*camera, usb::GET_CUR, 0x02, kCameraTerminal, 1), Bytes{0x01});
    EXPECT_FALSE(set(*camera, {0x02}, 0x02, kCameraTerminal)) << "auto is not on the menu";
    // The refused write must leave the mode as it was.
    EXPECT_EQ(emulated.value(V4L2_CID_EXPOSURE_AUTO), V4L2_EXPOSURE_MANUAL);
}

// Relative moves travel as uvcvideo's signed speeds: direction and speed in one number.
TEST_F(V4l2Backend, RelativePanTiltAndZoomAreSignedSpeeds) {
    EmulatedV4l2Camera::Options options;
    // Pan-tilt-rel is four bytes: pan direction, pan speed, tilt direction, tilt speed. Direction
    // 1 is forward, 0xFF is backward and 0 is stopped.
    options.model->setControl(
        kCameraTerminal, 0x0E,
        {0x03, {0xFF, 10, 0xFF, 8}, {1, 10, 1, 8}, {1, 1, 1, 1}, {0, 4, 0, 4}, {0, 0, 0, 0}});
    // Zoom-rel is three bytes: direction, the digital zoom flag and the speed.
    options.model->setControl(kCameraTerminal, 0x0C,
                              {0x03, {0xFF, 0, 1}, {1, 0, 7}, {1, 0, 1}, {0, 0, 3}, {0, 0, 0}});
    auto& emulated = plug(options);
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(emulated.value(V4L2_CID_PAN_SPEED), 0);
    // 0xFF with speed 3 becomes -3 for pan, and 1 with speed 5 becomes +5 for tilt; the read below
    // splits them into the same four bytes again.
    ASSERT_TRUE(set(*camera, {0xFF, 3, 1, 5}, 0x0E, kCameraTerminal));
    EXPECT_EQ(emulated.value(V4L2_CID_PAN_SPEED), -3);
    EXPECT_EQ(emulated.value(V4L2_CID_TILT_SPEED), 5);
    EXPECT_EQ(get(*camera, usb::GET_CUR, 0x0E, kCameraTerminal, 4), Bytes({0xFF, 3, 1, 5}));
    EXPECT_EQ(get(*camera, usb::GET_MAX, 0x0E, kCameraTerminal, 4), Bytes({1, 10, 1, 8}));
    // The minimum is the fastest backward speed, -10 and -8, and not the slowest movement.
    EXPECT_EQ(get(*camera, usb::GET_MIN, 0x0E, kCameraTerminal, 4), Bytes({0xFF, 10, 0xFF, 8}));

    ASSERT_TRUE(set(*camera, {1, 0, 6}, 0x0C, kCameraTerminal));
    EXPECT_EQ(emulated.value(V4L2_CID_ZOOM_CONTINUOUS), 6);
    // Direction 0 with speed 3 must keep its speed; reducing it to a plain zero would lose the
    // default the camera names.
    EXPECT_EQ(get(*camera, usb::GET_DEF, 0x0C, kCameraTerminal, 3), Bytes({0, 0, 3}));
    // The signed speed has no room for the flag in the middle byte, so the request is refused
    // instead of being sent without it.
    EXPECT_FALSE(set(*camera, {1, 1, 6}, 0x0C, kCameraTerminal)) << "digital zoom cannot travel";
}

// V4L2 control flags and the UVC info byte they must turn into.
struct InfoCase {
    const char* what;
    uint32_t flags;
    uint8_t info;
};

class V4l2Info : public V4l2Backend, public testing::WithParamInterface<InfoCase> {};

TEST_P(V4l2Info, FollowsTheV4l2Flags) {
    auto& emulated = plug();
    // Zoom stands for any control here; its flags replace the defaults before anything has looked
    // at them.
    emulated.setFlags(V4L2_CID_ZOOM_ABSOLUTE, GetParam().flags);
    auto camera = controller();
    ASSERT_TRUE(camera);
    EXPECT_EQ(get(*camera, usb::GET_INFO, kZoom, kCameraTerminal, 1), Bytes{GetParam().info});
}

// Bits of the info byte: 0x01 GET, 0x02 SET, 0x04 disabled for now by an automatic mode, 0x08
// changes by itself. Read-only takes SET away and volatile adds 0x08, so the two together give
// 0x01 | 0x08 = 0x09.
INSTANTIATE_TEST_SUITE_P(
    Flags, V4l2Info,
    testing::Values(InfoCase{"none", 0, 0x03},
                    InfoCase{"read-only", V4L2_CTRL_FLAG_READ_ONLY, 0x01},
                    InfoCase{"write-only", V4L2_CTRL_FLAG_WRITE_ONLY, 0x02},
                    InfoCase{"inactive", V4L2_CTRL_FLAG_INACTIVE, 0x07},
                    InfoCase{"volatile", V4L2_CTRL_FLAG_VOLATILE, 0x0B},
                    InfoCase{"read-only and volatile",
                             V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_VOLATILE, 0x09}),
    testsupport::NameFromWhat());

TEST_F(V4l2Backend, UnpluggedMidSessionTheNextRequestFails) {
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    // Keeps one session open across the unplugging, so the failure is met by a request and not by
    // the next opening.
    camera->setIsInterfaceOpen(true);
    ASSERT_TRUE(get(*camera, usb::GET_CUR, kPanTilt, kCameraTerminal, 8));
    emulated.unplug();
    EXPECT_EQ(get(*camera, usb::GET_CUR, kPanTilt, kCameraTerminal, 8), std::nullopt);
    EXPECT_EQ(camera->lastFailure().status, usb::Status::NoDevice);
    EXPECT_FALSE(set(*camera, le({3600, 0}, 4), kPanTilt, kCameraTerminal));
    // Limits fail as well; they must not be answered from something remembered.
    EXPECT_EQ(get(*camera, usb::GET_MAX, kZoom, kCameraTerminal, 2), std::nullopt);
    // Closing has to work although the device is gone, or the controller would be left believing
    // that it is open.
    camera->setIsInterfaceOpen(false);
    EXPECT_FALSE(camera->isInterfaceOpen());
    EXPECT_EQ(UVCController::uvcControllers(host), std::nullopt);
}

TEST_F(V4l2Backend, ABusyDeviceFailsTheRequest) {
    auto& emulated = plug();
    auto camera = controller();
    ASSERT_TRUE(camera);
    // From here on the camera's node calls fail with this errno, until failWith(0).
    emulated.failWith(EBUSY);
    EXPECT_EQ(get(*camera, usb::GET_CUR, kZoom, kCameraTerminal, 2), std::nullopt);
    EXPECT_EQ(camera->lastFailure().status, usb::Status::Busy);
    EXPECT_FALSE(set(*camera, le({10}, 2), kZoom, kCameraTerminal));
    // Nor is it found while every node is busy.
    EXPECT_EQ(controller(), nullptr);
    emulated.failWith(0);
    // The same controller recovers by itself once the device is free; no new discovery is needed.
    EXPECT_TRUE(get(*camera, usb::GET_CUR, kZoom, kCameraTerminal, 2));
}

TEST_F(V4l2Backend, UsesTheNodeThatOffersControls) {
    EmulatedV4l2Camera::Options options;
    // The metadata node takes the lower number, so a backend that simply used the first node would
    // pick one without camera controls.
    options.metadataNodeFirst = true;
    auto& emulated = plug(options);
    auto camera = controller();
    ASSERT_TRUE(camera);
    emulated.clearCalls();
    ASSERT_TRUE(set(*camera, le({100}, 2), kZoom, kCameraTerminal));
    // Checks every recorded call, not just the write, so a stray query to the metadata node would
    // show too.
    for (const V4l2Call& call : emulated.calls())
        EXPECT_EQ(call.node, emulated.captureNode());
    EXPECT_EQ(emulated.captureNode(), "/dev/video1");
}

TEST_F(V4l2Backend, TwoCamerasInNodeOrder) {
    EmulatedV4l2Camera::Options second;
    // Port 3 gives this camera the location 0x01300000, apart from the default camera's port 2.
    second.usb.portPath = {3};
    second.usb.deviceNumber = 5;
    second.usb.product = "Second";
    // Leaves /dev/video0 and /dev/video1 to the default camera. This one is plugged first but must
    // be listed second, so the order comes from the nodes and not from the time of plugging.
    second.firstNode = 2;
    plug(second);
    plug();
    auto controllers = UVCController::uvcControllers(host);
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 2u);
    EXPECT_EQ((*controllers)[0]->locationId(), 0x01200000u);
    EXPECT_EQ((*controllers)[1]->locationId(), 0x01300000u);
    EXPECT_EQ((*controllers)[1]->deviceName(), "Second");
}

// Without the rights to the nodes the camera is still found, and its first request fails
// as access denied on the node that offers controls; enumerating prints nothing. Root passes
// every permission check, so the check runs in a child that has given up that power.
TEST_F(V4l2Backend, APermissionProblemIsTheOpensCause) {
    // In this style the child runs the test again from its start up to EXPECT_EXIT, so it plugs a
    // camera of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto& emulated = plug();
    // Both nodes lose their permissions; with one left readable the camera could still be asked
    // something.
    for (const auto& node : {emulated.captureNode(), emulated.metadataNode()})
        std::filesystem::permissions(emulated.nodeFile(node), std::filesystem::perms::none);
    auto requestWithoutPower = [this] {
        // Process ID 0 means the caller. Version 3 of the interface splits the capability sets
        // over two 32-bit words, hence the array of two.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        syscall(SYS_capget, &header, data);
        // Both capabilities have numbers below 32, so they are in the first word. Without them the
        // mode bits count for root as well.
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        syscall(SYS_capset, &header, data);
        auto camera = controller();
        Bytes answer(8);
        // The camera must be found and the request must fail: a missing camera also counts as
        // failure of the test.
        const bool failed =
            camera && !camera->getData(answer.data(), usb::GET_CUR, 8, kPanTilt, kCameraTerminal);
        const usb::Failure failure = camera ? camera->lastFailure() : usb::Failure{};
        // Leaves at once with the verdict as exit status, running no destructors in the child.
        std::_Exit(failed && failure.status == usb::Status::AccessDenied &&
                           failure.node == "/dev/video0"
                       ? 0
                       : 1);
    };
    // The pattern is matched against the child's stderr and allows nothing at all on it.
    EXPECT_EXIT(requestWithoutPower(), testing::ExitedWithCode(0), "^$");
}

// The automatic choice: the held camera through V4L2 (never claimed through usbfs, which
// would stop its stream), another camera through libusb, each once.
TEST_F(V4l2Backend, AutomaticChoiceListsEachCameraOnceByItsRoute) {
    auto& held = plug();
    testsupport::EmulatedUsbCamera::Options free = EmulatedV4l2Camera::defaultUsb();
    free.portPath = {4};
    free.deviceNumber = 6;
    // No kernel driver holds this camera, so it has no video node and only libusb can reach it.
    free.kernelDriver = "";
    free.product = "Free";
    testsupport::EmulatedUsbCamera other(testbed(), free);

    usb::LibusbHost libusb;
    usb::AutoHost automatic(libusb);
    auto controllers = UVCController::uvcControllers(automatic);
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 2u);
    EXPECT_EQ((*controllers)[0]->locationId(), 0x01200000u);
    EXPECT_EQ((*controllers)[1]->locationId(), 0x01400000u);

    // Discovery may have talked to the node; from here the log shows only the route of the read.
    held.clearCalls();
    ASSERT_TRUE(get(*(*controllers)[0], usb::GET_CUR, kPanTilt, kCameraTerminal, 8));
    EXPECT_FALSE(held.calls().empty());
    EXPECT_TRUE(held.usbDevice().events().empty()) << "the held camera went through usbfs";
    ASSERT_TRUE(get(*(*controllers)[1], usb::GET_CUR, kPanTilt, kCameraTerminal, 8));
    EXPECT_FALSE(other.events().empty());
}

} // namespace

namespace {

// The real webcams while uvcvideo holds them: the driver shows a V4L2 control for every
// advertised control it maps, and the route reaches them at the descriptors' own unit IDs;
// a request to any other unit (the unit 2 that is an output terminal or does not exist)
// stalls without a word to the node.
TEST_F(V4l2Backend, RealCamerasListWhatTheyAdvertiseAtTheirOwnUnits) {
    for (const auto& real : cameratest::realCameras()) {
        SCOPED_TRACE(real.file);
        // Fresh options for each webcam, with its recorded descriptors in place of the emulated
        // camera's usual ones.
        EmulatedV4l2Camera::Options options;
        options.usb.vendorId = real.vendorId;
        options.usb.productId = real.productId;
        options.usb.rawDescriptors = cameratest::fixtureBytes(real.file);
        // The driver's controls, which it numbers by kind, not by the camera's unit IDs.
        cameratest::RealCamera asTheDriverNumbers = real;
        // The controls are filed under units 1 and 2 whatever the descriptors say, while the
        // requests below use the descriptors' own IDs. The backend has to translate between the
        // two.
        asTheDriverNumbers.terminalId = 1;
        asTheDriverNumbers.processingUnitId = 2;
        // Starts from a model without controls, so the node shows only what the loop below adds.
        options.model = std::make_shared<usb::SimulatedCamera>(usb::SimulatedCamera::Identity{},
                                                               std::vector<uint8_t>{});
        for (const auto& [address, control] : cameratest::answeringControls(asTheDriverNumbers))
            options.model->setControl(address.first, address.second, control);
        auto& camera = plug(std::move(options));
        // This local name hides the fixture's controller(), which would look for other IDs.
        auto controller =
            UVCController::uvcControllerWithVendorId(host, real.vendorId, real.productId);
        ASSERT_TRUE(controller);
        // `made` holds the controls that could really be created, `reachable` those the controller
        // claims before asking; the two must agree.
        std::set<std::string> made, reachable;
        for (const auto& row : UVCControllerControls)
            if (controller->controlWithName(row.name))
                made.insert(row.name);
        for (const char* name : real.controls)
            if (controller->controlIsReachable(name))
                reachable.insert(name);
        EXPECT_EQ(made, reachable);
        // Allows at most two advertised controls without a V4L2 counterpart, so the equality above
        // cannot pass on two nearly empty sets.
        EXPECT_GE(made.size(), real.controls.size() - 2) << "only a few have no V4L2 control";

        // Where the processing unit really is unit 2, the request would be legitimate and prove
        // nothing.
        if (real.processingUnitId != 2) {
            camera.clearCalls();
            EXPECT_EQ(get(*controller, usb::GET_CUR, 0x02, 2, 2), std::nullopt);
            EXPECT_TRUE(camera.calls().empty());
        }
        auto brightness = controller->controlWithName("brightness");
        ASSERT_NE(brightness, nullptr);
        // Written through the control object, so the unit ID comes from the descriptors and the
        // value must still land on the driver's brightness.
        ASSERT_TRUE(brightness->setCurrentValueFromCString("1", 0));
        ASSERT_TRUE(brightness->writeFromCurrentValue());
        EXPECT_EQ(camera.value(V4L2_CID_BRIGHTNESS), 1);
        controller.reset();
        // Unplugs this webcam before the next is plugged, so each is found alone. The reference
        // `camera` is dead from here, and the controller was released just before.
        cameras.clear();
    }
}

} // namespace
