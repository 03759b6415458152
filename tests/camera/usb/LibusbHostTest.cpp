// The libusb backend against an emulated camera: real libusb enumeration, descriptor
// parsing, driver detach, claim, control URBs and release, through UVCController.

#include "camera/usb/LibusbHost.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/camera_access.h"
#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/SystemHost.h"
#include "tests/camera/RealCameras.h"
#include "tests/camera/usb/EmulatedUsbCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testsupport::EmulatedUsbCamera;
using testsupport::UsbfsEvent;

namespace {

using Bytes = std::vector<uint8_t>;
using Kind = UsbfsEvent::Kind;

constexpr uint16_t kVendor = 0x2574, kProduct = 0x09C0;
constexpr uint8_t kCameraTerminal = 1, kPanTiltAbsolute = 0x0D, kZoomAbsolute = 0x0B;

// libusb listens for uevents on the sockets of the testbed that exists when its context is
// made, and that context lives as long as the process: so does this testbed.
testsupport::UmockdevTestbed& testbed() {
    // Built on the first call and shared by all tests after that, so whatever one test leaves
    // plugged in would still be listed in the next. Tests therefore own their cameras and drop
    // them before they end.
    static testsupport::UmockdevTestbed bed;
    return bed;
}

// A compact view of the event log, so that expected sequences read as one line each.
struct Step {
    Kind kind;
    // The 8-byte setup packet of a control request, empty for the other kinds. Interface number,
    // payload and whether the request was answered are not carried over, so a test that cares
    // about them has to look at events() itself.
    Bytes setup;
    bool operator==(const Step&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. The names
// are indexed by the value of Kind, so they must stay in the order of its enumerators. Bytes go
// through int to print as numbers rather than characters: a packet starting 0x21, 0x01 reads
// "control 21 1".
void PrintTo(const Step& step, std::ostream* out) {
    static const char* names[] = {"detach", "attach", "claim", "release", "control"};
    *out << names[int(step.kind)];
    for (uint8_t byte : step.setup)
        *out << ' ' << std::hex << int(byte);
}

std::vector<Step> steps(const EmulatedUsbCamera& camera) {
    std::vector<Step> result;
    for (const auto& event : camera.events())
        result.push_back({event.kind, event.setup});
    return result;
}

const Step kDetach{Kind::DriverDetached, {}}, kClaim{Kind::Claimed, {}},
    kRelease{Kind::Released, {}}, kAttach{Kind::DriverAttached, {}};
// The bytes are those of a USB setup packet: request type, request, then value, index and length,
// each little-endian. In {0x21, 0x01, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00} a class SET_CUR goes to
// selector 0x0D (high byte of the value) of unit 1 (high byte of the index) on interface 0 (low
// byte), with 8 bytes to follow.
Step control(Bytes setup) {
    return {Kind::Control, std::move(setup)};
}

class LibusbBackend : public ::testing::Test {
protected:
    // Makes sure the testbed exists before the test body first uses the host, even in a test that
    // enumerates before plugging anything in. host_ is a member and so is constructed earlier than
    // this runs.
    void SetUp() override { testbed(); }

    // The camera comes as a pointer because it cannot be copied and because a test may destroy it
    // halfway to take it off the bus. Tests declare their controller after it, so the controller
    // is destroyed first, while the camera's node still exists.
    static std::unique_ptr<EmulatedUsbCamera> plug(EmulatedUsbCamera::Options options = {}) {
        return std::make_unique<EmulatedUsbCamera>(testbed(), std::move(options));
    }
    // Enumerates again on each call and gives null when no listed device has these two IDs, so it
    // serves both as a lookup and as a check for presence.
    std::shared_ptr<UVCController> ptzCamera() {
        return UVCController::uvcControllerWithVendorId(host_, kVendor, kProduct);
    }

    usb::LibusbHost host_;
};

TEST_F(LibusbBackend, ListsTheCameraWithItsIdentityAndDescriptors) {
    auto camera = plug();

    auto controllers = UVCController::uvcControllers(host_);
    // Finding no camera gives a false result, not an empty list, which is why other tests check
    // for absence with EXPECT_FALSE on this same call.
    ASSERT_TRUE(controllers);
    // The emulated root hub and hub have no video-control interface.
    ASSERT_EQ(controllers->size(), 1u);
    const auto& found = *controllers->front();
    EXPECT_EQ(found.vendorId(), kVendor);
    EXPECT_EQ(found.productId(), kProduct);
    // Bus 1 is the top byte, then ports 1 and 4 take one nibble each from the left: 0x01, 1, 4,
    // and zeros for the unused ones.
    EXPECT_EQ(found.locationId(), 0x01140000u);
    EXPECT_EQ(found.deviceName(), "PTZ Pro Camera");
    EXPECT_EQ(found.videoInterfaceIndex(), 0);
    EXPECT_EQ(found.uvcVersion(), 0x0110);
    // Bitmaps with the low byte first. 0x0A in the second byte sets bits 9 and 11, absolute zoom
    // and absolute pan-tilt; 0x1B below sets bits 0, 1, 3 and 4, which are brightness, contrast,
    // saturation and sharpness.
    EXPECT_EQ(found.terminalControlsAvailable(), Bytes({0x00, 0x0A, 0x00}));
    EXPECT_EQ(found.processingUnitControlsAvailable(), Bytes({0x1B, 0x00}));

    // The class-specific block is exactly the bytes between the interface descriptor and
    // its endpoint, as libusb hands them over.
    auto devices = host_.devices();
    ASSERT_TRUE(devices);
    ASSERT_EQ(devices->size(), 1u);
    EXPECT_EQ(devices->front()->videoControlInterface()->classSpecificDescriptors(),
              usb::SimulatedCamera::ptzDescriptors());
    // Enumeration reads sysfs only: nothing reached the device.
    EXPECT_TRUE(camera->events().empty());
}

struct LocationCase {
    uint8_t bus;
    std::vector<uint8_t> ports;
    uint32_t locationId;
};

void PrintTo(const LocationCase& c, std::ostream* out) {
    *out << "bus " << int(c.bus) << " ports";
    for (uint8_t port : c.ports)
        *out << ' ' << int(port);
}

class LibusbLocation : public LibusbBackend, public ::testing::WithParamInterface<LocationCase> {};

// Goes both ways: the location computed for a camera found by its IDs must also find that camera
// again.
TEST_P(LibusbLocation, IsBusThenOneNibblePerPort) {
    const auto& c = GetParam();
    EmulatedUsbCamera::Options options;
    options.busNumber = c.bus;
    options.portPath = c.ports;
    auto camera = plug(options);

    auto byIds = ptzCamera();
    ASSERT_TRUE(byIds);
    EXPECT_EQ(byIds->locationId(), c.locationId);
    auto byLocation = UVCController::uvcControllerWithLocationId(host_, c.locationId);
    ASSERT_TRUE(byLocation);
    EXPECT_EQ(byLocation->productId(), kProduct);
}

// Covers the default path, a single port with the other nibbles zero, a port above 9 (11 becomes
// B), and six ports, which fill all 24 bits below the bus number.
INSTANTIATE_TEST_SUITE_P(PortPaths, LibusbLocation,
                         ::testing::Values(LocationCase{1, {1, 4}, 0x01140000},
                                           LocationCase{2, {3}, 0x02300000},
                                           LocationCase{1, {1, 11}, 0x011B0000},
                                           LocationCase{3, {1, 2, 3, 4, 5, 6}, 0x03123456}));

TEST_F(LibusbBackend, SetAndGetCarryTheExactSetupPacketsBetweenDetachAndReattach) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);

    // Pan then tilt, four bytes each in two's complement: 3600 becomes 10 0E 00 00 and -7200
    // becomes E0 E3 FF FF. The negative value shows that the sign survives the trip.
    Bytes panTilt = usb::packLittleEndian({3600, -7200}, 4);
    ASSERT_TRUE(controller->setData(panTilt.data(), 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_THAT(steps(*camera),
                ElementsAre(kDetach, kClaim,
                            control({0x21, 0x01, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00}), kRelease,
                            kAttach));
    // Event 2 is the control request, after the detach and the claim. The steps compared above
    // leave out the payload, so it is checked here.
    EXPECT_EQ(camera->events()[2].data, panTilt);
    EXPECT_EQ(camera->current(kCameraTerminal, kPanTiltAbsolute), panTilt);
    EXPECT_EQ(camera->boundDriver(), "uvcvideo");
    EXPECT_FALSE(controller->isInterfaceOpen());

    camera->clearEvents();
    // Filled with a value that does not occur in the expected answer, so bytes the request failed
    // to write would show up in the comparison.
    Bytes answer(8, 0xEE);
    ASSERT_TRUE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_EQ(answer, panTilt);
    EXPECT_THAT(steps(*camera),
                ElementsAre(kDetach, kClaim,
                            control({0xA1, 0x81, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00}), kRelease,
                            kAttach));
}

TEST_F(LibusbBackend, AnInterfaceHeldOpenIsClaimedOnceForManyRequests) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);

    controller->setIsInterfaceOpen(true);
    ASSERT_TRUE(controller->isInterfaceOpen());
    Bytes zoom = usb::packLittleEndian({420}, 2), answer(2);
    EXPECT_TRUE(controller->setData(zoom.data(), 2, kZoomAbsolute, kCameraTerminal));
    EXPECT_TRUE(controller->getData(answer.data(), 0x81, 2, kZoomAbsolute, kCameraTerminal));
    EXPECT_EQ(answer, zoom);
    // Between requests the kernel driver stays detached; it gets the interface back only when the
    // controller closes it on the next line.
    EXPECT_EQ(camera->boundDriver(), "");
    controller->setIsInterfaceOpen(false);

    EXPECT_THAT(
        steps(*camera),
        ElementsAre(kDetach, kClaim, control({0x21, 0x01, 0x00, 0x0B, 0x00, 0x01, 0x02, 0x00}),
                    control({0xA1, 0x81, 0x00, 0x0B, 0x00, 0x01, 0x02, 0x00}), kRelease, kAttach));
}

// A click is a read access and a write access, each holding the interface from its first
// request to its last: two detaches and claims, not one per request.
TEST_F(LibusbBackend, AClickClaimsTheInterfaceOncePerAccess) {
    auto camera = plug();
    ASSERT_EQ(getPanTiltPosition(host_), "0,0");
    ASSERT_EQ(setPanTiltPosition(host_, 28862, 0), 1);
    // Only totals are compared, so the order of the queries within an access may change without
    // breaking this test, while an extra claim or request will.
    int detaches = 0, claims = 0, releases = 0, attaches = 0, requests = 0;
    for (const Step& step : steps(*camera)) {
        detaches += step.kind == Kind::DriverDetached;
        claims += step.kind == Kind::Claimed;
        releases += step.kind == Kind::Released;
        attaches += step.kind == Kind::DriverAttached;
        requests += step.kind == Kind::Control;
    }
    EXPECT_EQ(requests, 12);
    EXPECT_EQ(claims, 2);
    EXPECT_EQ(detaches, 2);
    EXPECT_EQ(releases, 2);
    EXPECT_EQ(attaches, 2);
    EXPECT_EQ(camera->boundDriver(), "uvcvideo");
    // The 28862 asked for does not reach the camera as such: the pan it ends up with is 28800.
    EXPECT_EQ(camera->current(kCameraTerminal, kPanTiltAbsolute),
              usb::packLittleEndian({28800, 0}, 4));
}

TEST_F(LibusbBackend, AStallFailsTheRequestAndReleasesTheInterface) {
    auto camera = plug();
    // With no bRequest given, every class request to the zoom control stalls, whichever one the
    // controller sends first. Pan-tilt is left alone for the check at the end.
    camera->stall(kCameraTerminal, kZoomAbsolute);
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);

    Bytes answer(2);
    EXPECT_FALSE(controller->getData(answer.data(), 0x81, 2, kZoomAbsolute, kCameraTerminal));
    EXPECT_EQ(controller->lastFailure().status, usb::Status::Stall);
    EXPECT_THAT(steps(*camera),
                ElementsAre(kDetach, kClaim,
                            control({0xA1, 0x81, 0x00, 0x0B, 0x00, 0x01, 0x02, 0x00}), kRelease,
                            kAttach));
    EXPECT_FALSE(controller->isInterfaceOpen());

    // The camera still answers what it knows afterwards.
    Bytes panTilt(8);
    EXPECT_TRUE(controller->getData(panTilt.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
}

TEST_F(LibusbBackend, AnUnansweredRequestFailsAfterTheTimeOut) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    camera->setAnswering(false);

    Bytes answer(8);
    const auto start = std::chrono::steady_clock::now();
    const bool answered =
        controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::cout << "unanswered request failed after " << took.count() << " ms\n";
    RecordProperty("unanswered_ms", int(took.count()));

    EXPECT_FALSE(answered);
    EXPECT_EQ(controller->lastFailure().status, usb::Status::Timeout);
    EXPECT_EQ(controller->lastFailure().timeoutMs, usb::kLibusbRequestTimeoutMs);
    // The 50 ms below allow for timer granularity and the second above for a slow machine. The
    // lower bound matters as much as the upper: an early failure would mean that something other
    // than the time-out ended the request.
    EXPECT_GE(took.count(), usb::kLibusbRequestTimeoutMs - 50);
    EXPECT_LT(took.count(), usb::kLibusbRequestTimeoutMs + 1000);
    // The URB was discarded and reaped, and the interface went back to its driver.
    EXPECT_EQ(camera->urbsInFlight(), 0u);
    EXPECT_THAT(steps(*camera),
                ElementsAre(kDetach, kClaim,
                            control({0xA1, 0x81, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00}), kRelease,
                            kAttach));

    camera->setAnswering(true);
    EXPECT_TRUE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
}

TEST_F(LibusbBackend, AShortAnswerFailsTheRequest) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    // Half of the 8 bytes asked for. The transfer itself completes without a stall, so the failure
    // has to come from comparing lengths, and it is reported as Other.
    camera->answerShort(4);

    // Only pan arrived: the tilt half of the buffer would be stale bytes taken as the answer.
    Bytes answer(8);
    EXPECT_FALSE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_EQ(controller->lastFailure().status, usb::Status::Other);
    camera->answerShort(1);
    Bytes zoom(2);
    EXPECT_FALSE(controller->getData(zoom.data(), 0x81, 2, kZoomAbsolute, kCameraTerminal));
    // A SET has nothing to come back short.
    Bytes panTilt = usb::packLittleEndian({0, 0}, 4);
    EXPECT_TRUE(controller->setData(panTilt.data(), 8, kPanTiltAbsolute, kCameraTerminal));
}

TEST_F(LibusbBackend, ACameraVanishingMidRequestFailsItBeforeTheTimeOut) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    // Keeps the request pending, so that the unplug meets a URB in flight instead of one already
    // answered.
    camera->setAnswering(false);
    // getData blocks this thread, so the unplug needs one of its own. The 200 ms give the request
    // time to be submitted and must stay well below the time-out, or the last comparison of times
    // would prove nothing.
    std::thread unplugger([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        camera->unplug();
    });

    Bytes answer(8);
    const auto start = std::chrono::steady_clock::now();
    const bool answered =
        controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal);
    const auto took = std::chrono::steady_clock::now() - start;
    // Joined before any check, since destroying a joinable thread ends the process. It also
    // ensures that the unplug has finished before the enumeration below expects an empty bus.
    unplugger.join();

    EXPECT_FALSE(answered);
    EXPECT_EQ(controller->lastFailure().status, usb::Status::NoDevice);
    EXPECT_LT(took, std::chrono::milliseconds(usb::kLibusbRequestTimeoutMs));
    EXPECT_FALSE(UVCController::uvcControllers(host_));
}

TEST_F(LibusbBackend, AnUnplugMidSessionFailsTheNextRequestCleanly) {
    for (const bool heldOpen : {true, false}) {
        SCOPED_TRACE(heldOpen ? "interface held open" : "interface opened per request");
        auto camera = plug();
        auto controller = ptzCamera();
        ASSERT_TRUE(controller);
        // Held open, the next request goes out on an interface that is already claimed; otherwise
        // the device has to be opened anew after it is gone. Both ways must end in NoDevice.
        controller->setIsInterfaceOpen(heldOpen);
        Bytes answer(8);
        ASSERT_TRUE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));

        camera->unplug();
        EXPECT_FALSE(
            controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
        EXPECT_EQ(controller->lastFailure().status, usb::Status::NoDevice);
        Bytes zoom = usb::packLittleEndian({10}, 2);
        EXPECT_FALSE(controller->setData(zoom.data(), 2, kZoomAbsolute, kCameraTerminal));
        controller.reset();
        // The next enumeration no longer sees it.
        EXPECT_FALSE(UVCController::uvcControllers(host_));
    }
}

// The interface stays claimed when its release fails, so the controller, which then keeps
// it for open, sends the next request on it; the release after that hands it back.
TEST_F(LibusbBackend, AFailedReleaseKeepsTheInterfaceForTheNextRequest) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    camera->failRelease(true);
    Bytes answer(8);
    // The request still succeeds: the answer had arrived before the release failed, and only the
    // open state tells of the failure.
    ASSERT_TRUE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_TRUE(controller->isInterfaceOpen());

    camera->failRelease(false);
    camera->clearEvents();
    // Asks for the minimum (0x82) instead of the current value, so this request cannot be confused
    // with the first one. No detach or claim may precede it, as the interface is still held.
    EXPECT_TRUE(controller->getData(answer.data(), 0x82, 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_THAT(steps(*camera),
                ElementsAre(control({0xA1, 0x82, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00})));
    controller->setIsInterfaceOpen(false);
    EXPECT_FALSE(controller->isInterfaceOpen());
    EXPECT_THAT(
        steps(*camera),
        ElementsAre(control({0xA1, 0x82, 0x00, 0x0D, 0x00, 0x01, 0x08, 0x00}), kRelease, kAttach));
}

TEST_F(LibusbBackend, AnInterfaceAnotherProgramHoldsIsBusy) {
    auto camera = plug();
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    camera->holdElsewhere(true);
    Bytes answer(8);
    EXPECT_FALSE(controller->getData(answer.data(), 0x81, 8, kPanTiltAbsolute, kCameraTerminal));
    EXPECT_EQ(controller->lastFailure().status, usb::Status::Busy);
    // Bus 1 and device 3, the defaults of the options, each padded to three digits.
    EXPECT_EQ(controller->lastFailure().node, "/dev/bus/usb/001/003");
    EXPECT_FALSE(controller->isInterfaceOpen());
}

TEST_F(LibusbBackend, TheDeviceListIsTakenAfreshOnEveryEnumeration) {
    EXPECT_FALSE(UVCController::uvcControllers(host_));
    auto camera = plug();
    EXPECT_TRUE(ptzCamera());
    camera.reset();
    EXPECT_FALSE(ptzCamera());
    camera = plug();
    EXPECT_TRUE(ptzCamera());
}

TEST_F(LibusbBackend, ADeviceWithoutVideoControlIsNotListed) {
    EmulatedUsbCamera::Options streamingOnly;
    streamingOnly.hasVideoControl = false;
    // Device number and port differ from the defaults so that both cameras can be on bus 1 at
    // once, behind the same hub. The location checked at the end tells them apart: this one would
    // be 0x01130000.
    streamingOnly.deviceNumber = 4;
    streamingOnly.portPath = {1, 3};
    auto other = plug(streamingOnly);
    EXPECT_FALSE(UVCController::uvcControllers(host_));
    EXPECT_FALSE(ptzCamera());

    auto camera = plug();
    auto controllers = UVCController::uvcControllers(host_);
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 1u);
    EXPECT_EQ(controllers->front()->locationId(), 0x01140000u);
}

struct NameCase {
    const char* what;
    std::optional<std::string> product;
    bool inSysfs;
    std::optional<std::string> name;
};

class LibusbName : public LibusbBackend, public ::testing::WithParamInterface<NameCase> {};

TEST_P(LibusbName, IsTheProductString) {
    EmulatedUsbCamera::Options options;
    options.product = GetParam().product;
    options.productInSysfs = GetParam().inSysfs;
    auto camera = plug(options);
    auto controller = ptzCamera();
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->deviceName(), GetParam().name);
    // Looking up the name, even when sysfs lacks it, must leave the kernel driver bound to the
    // interface.
    EXPECT_EQ(camera->boundDriver(), "uvcvideo");
}

// The lambda turns `what` into the suffix of the test's name, so it must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sources, LibusbName,
    ::testing::Values(NameCase{"sysfs", "PTZ Pro Camera", true, "PTZ Pro Camera"},
                      NameCase{"descriptor", "PTZ Pro Camera", false, "PTZ Pro Camera"},
                      NameCase{"none", std::nullopt, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace

namespace {

// Real webcams through real libusb: the configuration as the camera reports it, a camera
// that answers only at its own units, and the controls listed exactly as its bits advertise.
TEST_F(LibusbBackend, RealCamerasListWhatTheyAdvertiseAtTheirOwnUnits) {
    for (const auto& real : cameratest::realCameras()) {
        SCOPED_TRACE(real.file);
        EmulatedUsbCamera::Options options;
        options.vendorId = real.vendorId;
        options.productId = real.productId;
        options.rawDescriptors = cameratest::fixtureBytes(real.file);
        options.controls = cameratest::answeringControls(real);
        // Empty descriptors would make the emulated camera fall back to its built-in ones, and the
        // test would then examine the wrong device.
        ASSERT_FALSE(options.rawDescriptors.empty());
        auto camera = plug(std::move(options));
        auto controller =
            UVCController::uvcControllerWithVendorId(host_, real.vendorId, real.productId);
        ASSERT_TRUE(controller);
        // Held open so that the many requests made while creating controls share one claim.
        controller->setIsInterfaceOpen(true);
        std::set<std::string> made;
        for (const auto& row : UVCControllerControls)
            if (controller->controlWithName(row.name))
                made.insert(row.name);
        controller.reset();
        EXPECT_EQ(made, std::set<std::string>(real.controls.begin(), real.controls.end()));
        // Claims and releases carry no setup packet, so they are skipped before its bytes are
        // indexed.
        for (const auto& event : camera->events()) {
            if (event.kind != Kind::Control)
                continue;
            // wIndex: the interface number (0 in all three), then the entity ID.
            EXPECT_EQ(event.setup[4], 0);
            EXPECT_TRUE(event.setup[5] == real.terminalId ||
                        event.setup[5] == real.processingUnitId)
                << int(event.setup[5]);
            // Controls the camera does not have stall, so an unanswered request means the
            // controller asked for something outside the set given in the options.
            EXPECT_TRUE(event.answered);
        }
    }
}

} // namespace
