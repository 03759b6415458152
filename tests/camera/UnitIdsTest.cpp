// Requests go to the units the descriptors name: the real webcams' numbering, and blocks
// whose IDs are missing, zero, shared, or whose units do not fit their descriptors.

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"

#include "CameraTestSupport.h"
#include "RealCameras.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using cameratest::extensionUnit;
using cameratest::inputTerminal;
using cameratest::outputTerminal;
using cameratest::processingUnit;
using cameratest::realCameras;
using cameratest::videoControlBlock;

// Builds a simulated camera with the real one's IDs and descriptor block. The controls are
// installed before it is returned, so a controller made from it finds them already answering.
std::shared_ptr<usb::SimulatedCamera> answeringCamera(const cameratest::RealCamera& real,
                                                      uint8_t interfaceNumber) {
    usb::SimulatedCamera::Identity identity;
    identity.vendorId = real.vendorId;
    identity.productId = real.productId;
    identity.interfaceNumber = interfaceNumber;
    auto camera = std::make_shared<usb::SimulatedCamera>(
        identity, cameratest::videoControlBlockOf(cameratest::fixtureBytes(real.file)));
    for (const auto& [address, control] : cameratest::answeringControls(real))
        camera->setControl(address.first, address.second, control);
    return camera;
}

// Turns the list into a set, so that the comparison doesn't depend on the order in which the
// catalogue or the camera table lists the controls.
std::set<std::string> namesOf(const std::vector<const char*>& names) {
    return {names.begin(), names.end()};
}

// Every control the bits advertise, and no other, is made; every request carries the ID of
// the control's own unit and the interface number, so nothing reaches a stalling unit.
TEST(UnitIds, RealCamerasListWhatTheyAdvertise) {
    // With interface 0 alone, a request that left the interface number out would look correct.
    // Interface 3 exposes that: for unit 2 the index has to be 0x0203.
    for (const auto& real : realCameras())
        for (uint8_t interfaceNumber : {uint8_t(0), uint8_t(3)}) {
            SCOPED_TRACE(std::string(real.file) + " on interface " +
                         std::to_string(interfaceNumber));
            auto camera = answeringCamera(real, interfaceNumber);
            // Without descriptors the controller falls back on the catalogue's unit numbers, and
            // the test would then no longer show that the IDs were read from the block.
            ASSERT_FALSE(camera->classSpecificDescriptors().empty());
            auto controller = UVCController::uvcControllerWithService(camera);
            ASSERT_NE(controller, nullptr);
            std::set<std::string> made;
            // Asking for a control by name is what makes it, so this loop also causes requests
            // that are checked below. A null result means the camera doesn't offer that control.
            for (const auto& row : UVCControllerControls)
                if (controller->controlWithName(row.name))
                    made.insert(row.name);
            EXPECT_EQ(made, namesOf(real.controls));
            for (const auto& entry : camera->requests()) {
                EXPECT_TRUE(entry.succeeded());
                EXPECT_EQ(entry.setup.wIndex & 0xFF, interfaceNumber);
                const uint8_t unit = uint8_t(entry.setup.wIndex >> 8);
                EXPECT_TRUE(unit == real.terminalId || unit == real.processingUnitId) << int(unit);
            }
        }
}

// The brightness write the fault report showed: it goes to the processing unit, never to
// the unit 2 that is a vendor's extension unit or the output terminal.
TEST(UnitIds, AWriteReachesTheProcessingUnit) {
    for (const auto& real : realCameras()) {
        SCOPED_TRACE(real.file);
        auto camera = answeringCamera(real, 0);
        auto controller = UVCController::uvcControllerWithService(camera);
        auto brightness = controller->controlWithName("brightness");
        ASSERT_NE(brightness, nullptr);
        // Making the control has already sent requests. The log is emptied so that the write can
        // be checked as the single entry.
        camera->clearLog();
        // Setting the value changes just the copy held by the control. The one request counted
        // below comes from writeFromCurrentValue.
        ASSERT_TRUE(brightness->setCurrentValueFromCString("1", 0));
        ASSERT_TRUE(brightness->writeFromCurrentValue());
        ASSERT_EQ(camera->requests().size(), 1u);
        // The unit ID is the high byte of the index and the interface, 0 here, the low byte:
        // processing unit 3 gives 0x0300.
        EXPECT_EQ(camera->requests()[0].setup.wIndex, real.processingUnitId << 8);
        EXPECT_EQ(camera->control(real.processingUnitId, 0x02)->cur,
                  (std::vector<uint8_t>{0x01, 0x00}));
    }
}

// An empty ID means that the controller must find no such unit, which is different from a unit
// with some number, including 0.
struct EntityCase {
    const char* situation;
    std::vector<uint8_t> descriptors;
    std::optional<uint8_t> terminalId, processingUnitId;
};

TEST(UnitIds, FromTheDescriptors) {
    // Both lambdas vary the ID alone. Their control bits have to advertise the two controls asked
    // for below, or those would be unavailable even where the unit exists.
    const auto terminal = [](uint8_t id) { return inputTerminal({0x00, 0x0A, 0x00}, id); };
    const auto unit = [](uint8_t id) { return processingUnit({0x1B, 0x00}, id); };
    // An input terminal that is not a camera: 8 bytes, no bmControls.
    const std::vector<uint8_t> streamingInput = {0x08, 0x24, 0x02, 0x04, 0x01, 0x01, 0x00, 0x00};
    // A 15-byte input terminal of another type (a media transport terminal, 0x0202).
    auto otherInput = inputTerminal({0x00, 0x0A, 0x00}, 6);
    // Changes the low byte of the terminal type and leaves the length at 15, so the type alone has
    // to rule this terminal out.
    otherInput[4] = 0x02;
    auto controlsPastLength = unit(4);
    // Byte 7 is the size of the control bitmap. It now claims 64 bytes, far more than the
    // descriptor holds.
    controlsPastLength[7] = 0x40;
    // A request carries nothing but the ID to name its target, so an ID used by two entities is
    // dropped for both, even when one of them is an extension unit. Two processing units with
    // different IDs are no conflict, and the first is taken. An empty block falls back on the
    // catalogue's 1 and 2, while a header without units means that the device has none.
    const EntityCase cases[] = {
        {"the supported camera's numbering", usb::SimulatedCamera::ptzDescriptors(), 1, 2},
        {"processing unit 3, output terminal 2",
         videoControlBlock({outputTerminal(2, 3), terminal(1), unit(3)}), 1, 3},
        {"terminal 7, unit 9", videoControlBlock({unit(9), terminal(7)}), 7, 9},
        {"no processing unit", videoControlBlock({terminal(1), outputTerminal(2, 1)}), 1,
         std::nullopt},
        {"no camera terminal", videoControlBlock({unit(2), outputTerminal(3, 2)}), std::nullopt, 2},
        {"entity ID 0 is no entity", videoControlBlock({terminal(0), unit(0)}), std::nullopt,
         std::nullopt},
        {"entity ID 0 first: the next one serves",
         videoControlBlock({terminal(0), terminal(4), unit(0), unit(5)}), 4, 5},
        {"an ID two entities share names neither",
         videoControlBlock({terminal(1), unit(1), outputTerminal(3, 1)}), std::nullopt,
         std::nullopt},
        {"an extension unit with the processing unit's ID",
         videoControlBlock({terminal(1), extensionUnit(2, 1), unit(2)}), 1, std::nullopt},
        {"two processing units: the first serves",
         videoControlBlock({terminal(1), unit(2), unit(5)}), 1, 2},
        {"bControlSize past bLength: skipped, the next unit serves",
         videoControlBlock({terminal(1), controlsPastLength, unit(5)}), 1, 5},
        {"an 8-byte input terminal first",
         videoControlBlock({streamingInput, terminal(1), unit(2)}), 1, 2},
        {"an input terminal of another type is no camera terminal",
         videoControlBlock({otherInput, unit(2)}), std::nullopt, 2},
        {"no header: the catalogue's numbers", {}, 1, 2},
        {"a header and nothing else", videoControlBlock({}), std::nullopt, std::nullopt},
    };
    const uint64_t panTilt = UVCController::controlIndexForString("pan-tilt-abs");
    const uint64_t brightness = UVCController::controlIndexForString("brightness");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        auto camera = usb::SimulatedCamera::ptzCamera();
        // Replaces the block before the controller is made, so that the controller works from this
        // row's descriptors.
        camera->setDescriptors(c.descriptors);
        auto controller = UVCController::uvcControllerWithService(camera);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->unitIdFor(panTilt), c.terminalId);
        EXPECT_EQ(controller->unitIdFor(brightness), c.processingUnitId);
        // A unit the device lacks is never asked anything.
        controller->controlWithName("pan-tilt-abs");
        controller->controlWithName("brightness");
        for (const auto& entry : camera->requests()) {
            const uint8_t id = uint8_t(entry.setup.wIndex >> 8);
            // A number never equals an empty optional, so in a row without a given unit no request
            // can pass on its account. When both are missing, a single request of any kind fails
            // the test.
            EXPECT_TRUE(id == c.terminalId || id == c.processingUnitId) << int(id);
        }
        // The negation tests whether an ID is present, not whether it is zero. Exactly the
        // controls whose unit is missing must be reported as unavailable.
        EXPECT_EQ(controller->controlIsNotAvailable("pan-tilt-abs"), !c.terminalId);
        EXPECT_EQ(controller->controlIsNotAvailable("brightness"), !c.processingUnitId);
    }
}

} // namespace
