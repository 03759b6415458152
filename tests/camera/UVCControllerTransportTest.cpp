/*
 * Checks what UVCController sends and how it reads a camera's descriptors, using simulated cameras
 * whose log can be inspected afterwards. The transport tests put a controller over one camera,
 * call getData or setData, and compare the logged setup packets or the open, request and close
 * letters. The lookup tests search a bus of several cameras, and the descriptor tests feed in
 * hand-built blocks and compare the version and control bytes that come out. The log accumulates,
 * so a test that checks a later exchange on its own clears it first.
 */
#include "camera/UVCController.h"

#include "CameraTestSupport.h"

#include <gtest/gtest.h>

namespace {

using cameratest::inputTerminal;
using cameratest::openCloseTrace;
using cameratest::processingUnit;
using cameratest::SetupPacket;
using cameratest::setups;
using cameratest::SimulatedBus;
using cameratest::videoControlBlock;

// Only selectors 0x0D and 0x0B of unit 1 get controls, copied from the stock PTZ model, so a
// request to unit 2 stalls. The interface number is a parameter because it ends up in wIndex.
std::shared_ptr<usb::SimulatedCamera> cameraOnInterface(uint8_t interfaceNumber) {
    usb::SimulatedCamera::Identity identity;
    identity.interfaceNumber = interfaceNumber;
    auto camera =
        std::make_shared<usb::SimulatedCamera>(identity, usb::SimulatedCamera::ptzDescriptors());
    auto model = usb::SimulatedCamera::ptzCamera();
    camera->setControl(1, 0x0D, *model->control(1, 0x0D));
    camera->setControl(1, 0x0B, *model->control(1, 0x0B));
    return camera;
}

std::shared_ptr<usb::SimulatedCamera> cameraWith(std::vector<uint8_t> descriptors) {
    return std::make_shared<usb::SimulatedCamera>(usb::SimulatedCamera::Identity{},
                                                  std::move(descriptors));
}

TEST(UVCControllerTransport, SetupPackets) {
    uint8_t buffer[8] = {};
    {
        // The selector is the high byte of wValue and the unit the high byte of wIndex, with the
        // interface in the low byte: 0x0D on unit 1, interface 0, gives 0x0D00 and 0x0100.
        auto camera = cameraOnInterface(0);
        auto controller = UVCController::uvcControllerWithService(camera);
        ASSERT_TRUE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
        EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0xA1, 0x81, 0x0D00, 0x0100, 8}}));
    }
    {
        // Interface 2 shows up as the low byte of wIndex, 0x0102, and the request type is 0x21
        // instead of 0xA1 because data flows to the camera.
        auto camera = cameraOnInterface(2);
        auto controller = UVCController::uvcControllerWithService(camera);
        const uint8_t zoom[2] = {0x78, 0x00};
        std::copy(zoom, zoom + 2, buffer);
        ASSERT_TRUE(controller->setData(buffer, 2, 0x0B, 1));
        EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0x21, 0x01, 0x0B00, 0x0102, 2}}));
        EXPECT_EQ(camera->requests().back().data, (std::vector<uint8_t>{0x78, 0x00}));
        EXPECT_EQ(camera->control(1, 0x0B)->cur, (std::vector<uint8_t>{0x78, 0x00}));

        // Only the low 16 bits of the length and 8 bits of selector and unit reach the wire.
        camera->clearLog();
        // 0x10002 shrinks to 2, 0x10B to 0x0B and 0x301 to 0x01, so the packet equals the one
        // above.
        controller->setData(buffer, 0x10002, 0x10B, 0x301);
        EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0x21, 0x01, 0x0B00, 0x0102, 2}}));
    }
}

TEST(UVCControllerTransport, OneOpenAndOneClosePerRequest) {
    auto camera = cameraOnInterface(0);
    auto controller = UVCController::uvcControllerWithService(camera);
    uint8_t buffer[8];
    EXPECT_TRUE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
    EXPECT_TRUE(controller->getData(buffer, 0x82, 8, 0x0D, 1));
    EXPECT_EQ(openCloseTrace(*camera), "ORCORC");
    EXPECT_FALSE(controller->isInterfaceOpen());

    // A stalled request is still closed after.
    camera->clearLog();
    // Unit 2 has no controls. The lower-case r is the refused request, and the C after it the
    // close that still has to follow.
    EXPECT_FALSE(controller->getData(buffer, 0x81, 8, 0x0D, 2));
    EXPECT_EQ(openCloseTrace(*camera), "OrC");
}

TEST(UVCControllerTransport, HeldOpenForASeries) {
    auto camera = cameraOnInterface(0);
    auto controller = UVCController::uvcControllerWithService(camera);
    uint8_t buffer[8];
    // Opening twice counts once: the trace has a single O, and one setIsInterfaceOpen(false) is
    // enough to close.
    controller->setIsInterfaceOpen(true);
    controller->setIsInterfaceOpen(true);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
    EXPECT_EQ(openCloseTrace(*camera), "ORRR");
    EXPECT_TRUE(controller->isInterfaceOpen());
    controller->setIsInterfaceOpen(false);
    EXPECT_EQ(openCloseTrace(*camera), "ORRRC");
    EXPECT_FALSE(camera->isOpen());

    // Destruction closes an interface still held open.
    camera->clearLog();
    controller->setIsInterfaceOpen(true);
    controller.reset();
    EXPECT_EQ(openCloseTrace(*camera), "OC");
    EXPECT_FALSE(camera->isOpen());
}

TEST(UVCControllerTransport, FailedOpenSendsNothingAndFailedCloseKeepsTheInterface) {
    auto camera = cameraOnInterface(0);
    auto controller = UVCController::uvcControllerWithService(camera);
    uint8_t buffer[8];

    // Tries both ways to open, the one inside getData and the explicit one. Each leaves an o and
    // no R, so no request goes out without an open interface.
    camera->failOpenWith(usb::Status::AccessDenied);
    EXPECT_FALSE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
    controller->setIsInterfaceOpen(true);
    EXPECT_FALSE(controller->isInterfaceOpen());
    EXPECT_EQ(openCloseTrace(*camera), "oo");

    camera->failOpenWith(usb::Status::Ok);
    // Now the open works and the close fails. The first getData still succeeds, but the controller
    // goes on regarding the interface as open. The second call therefore reuses it, with no new O,
    // and leaves it open as for any held interface: O, R, c, R.
    camera->failCloseWith(usb::Status::Other);
    camera->clearLog();
    EXPECT_TRUE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
    EXPECT_TRUE(controller->isInterfaceOpen());
    EXPECT_TRUE(controller->getData(buffer, 0x81, 8, 0x0D, 1));
    EXPECT_EQ(openCloseTrace(*camera), "ORcR");

    camera->failCloseWith(usb::Status::Ok);
    controller.reset();
    EXPECT_FALSE(camera->isOpen());
}

// The controller answers its callers true or false, and keeps the cause for those that
// explain a failure: the open's when the open failed, else the request's.
TEST(UVCControllerTransport, KeepsTheCauseOfTheLastFailure) {
    using usb::Status;
    for (const Status status : {Status::Stall, Status::NoDevice, Status::Timeout,
                                Status::AccessDenied, Status::Busy, Status::Other}) {
        SCOPED_TRACE(usb::statusName(status));
        auto camera = cameraOnInterface(0);
        auto controller = UVCController::uvcControllerWithService(camera);
        uint8_t buffer[8];
        EXPECT_EQ(controller->lastFailure().status, Status::Ok);

        // The fault covers only GET_CUR of this control, so GET_MAX succeeds, and that success
        // sets the kept cause back to Ok.
        camera->injectFault({usb::GET_CUR, 1, 0x0D, status});
        EXPECT_FALSE(controller->getData(buffer, usb::GET_CUR, 8, 0x0D, 1));
        EXPECT_EQ(controller->lastFailure().status, status);
        EXPECT_TRUE(controller->getData(buffer, usb::GET_MAX, 8, 0x0D, 1));
        EXPECT_EQ(controller->lastFailure().status, Status::Ok);

        camera->failOpenWith(status);
        EXPECT_FALSE(controller->getData(buffer, usb::GET_MAX, 8, 0x0D, 1));
        EXPECT_EQ(controller->lastFailure().status, status);
        // Three rounds: a failed request that is closed after (OrC), a good one (ORC), and a
        // failed open that ends there (o).
        EXPECT_EQ(openCloseTrace(*camera), "OrCORCo");
    }
    auto camera = cameraOnInterface(0);
    auto controller = UVCController::uvcControllerWithService(camera);
    camera->unplug();
    uint8_t buffer[2];
    EXPECT_FALSE(controller->getData(buffer, usb::GET_CUR, 2, 0x0B, 1));
    EXPECT_EQ(controller->lastFailure().status, usb::Status::NoDevice);
}

// Finding no camera is reported as nullopt, not as an empty list; the lookup of a single camera
// gives nullptr.
TEST_F(SimulatedBus, NoUVCDeviceGivesNothing) {
    EXPECT_EQ(UVCController::uvcControllers(host), std::nullopt);

    auto withoutInterface = addCamera(usb::SimulatedCamera::ptzCamera());
    withoutInterface->setHasVideoControlInterface(false);
    EXPECT_EQ(UVCController::uvcControllers(host), std::nullopt);
    EXPECT_EQ(UVCController::uvcControllerWithVendorId(host, 0x2574, 0x09C0), nullptr);

    withoutInterface->setHasVideoControlInterface(true);
    host.enumerationFails = true;
    EXPECT_EQ(UVCController::uvcControllers(host), std::nullopt);
}

TEST_F(SimulatedBus, EnumerationOrderAndLookups) {
    usb::SimulatedCamera::Identity other;
    other.vendorId = 0x046D;
    other.productId = 0x0825;
    other.locationId = 0x02100000;
    other.name.reset();
    auto first = addCamera(
        std::make_shared<usb::SimulatedCamera>(other, usb::SimulatedCamera::ptzDescriptors()));
    auto second = addCamera(usb::SimulatedCamera::ptzCamera());
    // The third camera lacks the interface, so three devices on the bus yield two controllers.
    auto without = addCamera(usb::SimulatedCamera::ptzCamera());
    without->setHasVideoControlInterface(false);

    const auto controllers = UVCController::uvcControllers(host);
    ASSERT_TRUE(controllers);
    ASSERT_EQ(controllers->size(), 2u);
    EXPECT_EQ((*controllers)[0]->vendorId(), 0x046D);
    EXPECT_EQ((*controllers)[0]->locationId(), 0x02100000u);
    EXPECT_EQ((*controllers)[0]->deviceName(), std::nullopt);
    EXPECT_EQ((*controllers)[1]->productId(), 0x09C0);
    EXPECT_EQ((*controllers)[1]->deviceName(), "PTZ Camera (simulated)");
    EXPECT_EQ((*controllers)[1]->uvcVersion(), 0x0110);

    const auto byIds = UVCController::uvcControllerWithVendorId(host, 0x2574, 0x09C0);
    ASSERT_NE(byIds, nullptr);
    EXPECT_EQ(byIds->locationId(), 0x01200000u);
    const auto byLocation = UVCController::uvcControllerWithLocationId(host, 0x02100000);
    ASSERT_NE(byLocation, nullptr);
    EXPECT_EQ(byLocation->vendorId(), 0x046D);
    EXPECT_EQ(UVCController::uvcControllerWithLocationId(host, 0x03000000), nullptr);
    EXPECT_EQ(UVCController::uvcControllerWithVendorId(host, 0x2574, 0x0001), nullptr);
}

// One row of the table below. For terminal and processing, nullopt means that no usable unit was
// found, while an empty vector means a unit that was found but has zero control bytes.
struct DescriptorCase {
    const char* situation;
    std::vector<uint8_t> descriptors;
    uint16_t version;
    std::optional<std::vector<uint8_t>> terminal, processing;
};

std::vector<uint8_t> joined(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(UVCControllerDescriptors, Walk) {
    const auto terminal = inputTerminal({0x0A, 0x0A, 0x00});
    const auto unit = processingUnit({0x1B, 0x00});
    // A bLength of 0 would never move the walk forward, so it must end there, and the unit behind
    // stays unfound.
    const auto withLengthZero = videoControlBlock({terminal, {0x00, 0x24, 0x05}, unit});
    const auto claimsMore = videoControlBlock({terminal}, 0x0150, 0x0400);
    const auto truncatedUnit = [&] {
        auto block = videoControlBlock({terminal, unit});
        // With four bytes gone, the unit's bLength reaches past the data. The unit has to be
        // ignored, while the terminal before it still counts.
        block.resize(block.size() - 4);
        return block;
    }();
    const auto oversizedControls = [&] {
        auto block = videoControlBlock({processingUnit({0x1B, 0x00})});
        block[13 + 7] = 0xF0; // bControlSize far beyond the descriptor
        return block;
    }();
    // bControlSize 4 where the unit holds 2 bmControls bytes: the next two bytes belong to
    // the terminal that follows, and must not be taken for the unit's.
    const auto controlsIntoTheNext = [&] {
        auto unit = processingUnit({0x1B, 0x00});
        // Cuts the unit right after its controls at offsets 8 and 9. A size of 4 would reach
        // offset 11, two bytes into the terminal.
        unit.resize(10);
        unit[0] = 10;
        unit[7] = 4;
        return videoControlBlock({unit, terminal});
    }();
    // An input terminal that is not a camera: 8 bytes, no bmControls.
    const std::vector<uint8_t> streamingInput = {0x08, 0x24, 0x02, 0x04, 0x01, 0x01, 0x00, 0x00};
    // Seven bytes end just before bControlSize at offset 7; reading it anyway would take the next
    // descriptor's first byte.
    const std::vector<uint8_t> shortUnit = {0x07, 0x24, 0x05, 0x05, 0x01, 0x00, 0x40};
    const auto twoBytesShort = [&] {
        auto block = videoControlBlock({terminal, unit});
        // The unit begins inside the declared length and ends two bytes past it, yet its controls
        // are still expected. A declared length of 13, the header alone, gives no units.
        const uint16_t total = uint16_t(block.size() - 2);
        block[5] = uint8_t(total);
        block[6] = uint8_t(total >> 8);
        return block;
    }();
    // The version comes from the header and survives damage further on, so rows with broken units
    // still expect it. Only an absent or cut header gives 0.
    const DescriptorCase cases[] = {
        {"camera model", usb::SimulatedCamera::ptzDescriptors(), 0x0110,
         std::vector<uint8_t>{0x00, 0x0A, 0x00}, std::vector<uint8_t>{0x1B, 0x00}},
        {"no class-specific descriptors", {}, 0, std::nullopt, std::nullopt},
        {"first descriptor not a header", joined({terminal, unit}), 0, std::nullopt, std::nullopt},
        {"two processing units: the first serves",
         videoControlBlock(
             {processingUnit({0x01, 0x00}), terminal, processingUnit({0x02, 0x04}, 5)}),
         0x0110, std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::vector<uint8_t>{0x01, 0x00}},
        {"bControlSize 0: a terminal that offers nothing", videoControlBlock({inputTerminal({})}),
         0x0110, std::vector<uint8_t>{}, std::nullopt},
        {"bLength 0 stops the walk", withLengthZero, 0x0110, std::vector<uint8_t>{0x0A, 0x0A, 0x00},
         std::nullopt},
        {"wTotalLength beyond the data", claimsMore, 0x0150, std::vector<uint8_t>{0x0A, 0x0A, 0x00},
         std::nullopt},
        {"descriptor cut short by the data", truncatedUnit, 0x0110,
         std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::nullopt},
        {"bControlSize beyond its descriptor", oversizedControls, 0x0110, std::nullopt,
         std::nullopt},
        {"bControlSize beyond its descriptor: skipped, the walk goes on", controlsIntoTheNext,
         0x0110, std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::nullopt},
        {"an 8-byte input terminal first", videoControlBlock({streamingInput, terminal, unit}),
         0x0110, std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::vector<uint8_t>{0x1B, 0x00}},
        {"a processing unit too short for bControlSize",
         videoControlBlock({shortUnit, terminal, unit}), 0x0110,
         std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::vector<uint8_t>{0x1B, 0x00}},
        {"wTotalLength two bytes short", twoBytesShort, 0x0110,
         std::vector<uint8_t>{0x0A, 0x0A, 0x00}, std::vector<uint8_t>{0x1B, 0x00}},
        {"wTotalLength ends before the units", videoControlBlock({terminal, unit}, 0x0100, 13),
         0x0100, std::nullopt, std::nullopt},
        {"header alone, cut short", {0x0D, 0x24, 0x01, 0x10}, 0, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        const auto controller = UVCController::uvcControllerWithService(cameraWith(c.descriptors));
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->uvcVersion(), c.version);
        EXPECT_EQ(controller->terminalControlsAvailable(), c.terminal);
        EXPECT_EQ(controller->processingUnitControlsAvailable(), c.processing);
    }
}

TEST(UVCControllerDescriptors, ThreeByteTerminalControls) {
    // 0x08 in the second byte is bit 11 of the field, the one for pan-tilt-abs, which a reader of
    // the first byte alone would miss. All other bits are clear, so zoom-abs is unavailable.
    const auto controller = UVCController::uvcControllerWithService(
        cameraWith(videoControlBlock({inputTerminal({0x00, 0x08, 0x00})})));
    EXPECT_FALSE(controller->controlIsNotAvailable("pan-tilt-abs"));
    EXPECT_TRUE(controller->controlIsNotAvailable("zoom-abs"));
}

TEST(UVCControllerDescription, OpenAndClosed) {
    usb::SimulatedCamera::Identity identity;
    identity.interfaceNumber = 2;
    auto camera =
        std::make_shared<usb::SimulatedCamera>(identity, usb::SimulatedCamera::ptzDescriptors());
    auto controller = UVCController::uvcControllerWithService(camera);
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(controller.get()));
    const std::string closed = std::string("UVCController@") + address +
                               " { \"PTZ Camera (simulated)\"; vendor-id=0x2574; "
                               "product-id=0x09c0; location-id=0x01200000; uvc-version: 0x0110 "
                               "interface-index: 2 }";
    EXPECT_EQ(controller->description(), closed);
    controller->setIsInterfaceOpen(true);
    EXPECT_EQ(controller->description(), closed.substr(0, closed.size() - 2) + " ; is-open }");

    // A 300-character name has to appear whole with the end of the text intact after it, which a
    // short fixed buffer could not manage.
    identity.name = std::string(300, 'n');
    auto longName = UVCController::uvcControllerWithService(
        std::make_shared<usb::SimulatedCamera>(identity, std::vector<uint8_t>{}));
    longName->setIsInterfaceOpen(true);
    const std::string text = longName->description();
    EXPECT_NE(text.find(std::string(300, 'n')), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 12), " ; is-open }");
}

} // namespace
