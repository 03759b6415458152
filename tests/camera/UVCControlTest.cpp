/*
 * Tests a single camera control from creation to release, with a simulated camera that logs every
 * request. A controller hands out controls by name; creating one asks the camera for its info,
 * range, step and default, and what fails there is dropped from the control. Text is then scanned
 * into a stored current value using those limits, without traffic, and a separate call sends it.
 * The tests compare the packets sent, the value the camera ends up with and the texts that
 * describe the control. Most start from a fresh controller with an empty log, because a controller
 * remembers the controls it has looked up.
 */
#include "camera/UVCControl.h"
#include "camera/UVCController.h"

#include "CameraTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using cameratest::SetupPacket;
using cameratest::setups;

// Control selectors of the camera terminal, unit 1. They travel in the high byte of wValue, so
// 0x0D appears in the packets as 0x0D00.
constexpr uint8_t kPanTilt = 0x0D, kZoom = 0x0B;

// Formats an address with %p, so that the expected description can name the very object under
// test.
std::string pointerText(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", object);
    return text;
}

// Splits text at newlines. A newline at the very end leaves no extra entry, so a comparison of
// lines cannot tell whether the text ends with one.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        all.push_back(line);
    return all;
}

std::vector<uint8_t> requestCodes(const usb::SimulatedCamera& camera) {
    std::vector<uint8_t> codes;
    for (const auto& setup : setups(camera))
        codes.push_back(setup.bRequest);
    return codes;
}

// The supported camera model: pan ±612000 and tilt ±324000 with step 3600, zoom 0 to 16384.
class ControlOnCamera : public ::testing::Test {
protected:
    // Builds a controller on whatever the camera member holds at the time of the call, so
    // descriptors or a replacement camera must be set up first. The log is cleared afterwards, so
    // it starts with the requests of the control created next.
    std::shared_ptr<UVCController> controller() {
        auto made = UVCController::uvcControllerWithService(camera);
        camera->clearLog();
        return made;
    }

    std::shared_ptr<usb::SimulatedCamera> camera = usb::SimulatedCamera::ptzCamera();
};

// Its GET_RES is the bitmap of the modes offered (here all four), not a step.
TEST_F(ControlOnCamera, AnExposureModeIsWrittenAsItsBit) {
    // The descriptors must advertise the exposure mode before the controller is made, or the
    // lookup by name gives null.
    camera->setDescriptors(cameratest::videoControlBlock(
        {cameratest::inputTerminal({0x02, 0x0A, 0x00}), cameratest::processingUnit({0x1B, 0x00})}));
    // The fields are info, minimum, maximum, step, default and current value; the empty minimum
    // and maximum leave the control without a range. Taken as a step, the 0x0F would turn 1, 2 and
    // 4 into 0, and 8 into 15.
    camera->setControl(1, 0x02, {0x03, {}, {}, {0x0F}, {0x08}, {0x08}});
    auto mode = controller()->controlWithName("auto-exposure-mode");
    ASSERT_NE(mode, nullptr);
    for (const char* bit : {"1", "2", "4", "8"}) {
        ASSERT_TRUE(mode->setCurrentValueFromCString(bit, 0)) << bit;
        ASSERT_TRUE(mode->writeFromCurrentValue()) << bit;
        EXPECT_EQ(camera->control(1, 0x02)->cur, (std::vector<uint8_t>{uint8_t(std::stoi(bit))}));
    }
}

TEST_F(ControlOnCamera, CreationSendsInfoMinMaxResDef) {
    auto control = controller()->controlWithName("pan-tilt-abs");
    ASSERT_NE(control, nullptr);
    // wIndex holds unit 1 in the high byte and interface 0 in the low one. The info reply is one
    // byte; the other four carry two 32-bit numbers, hence length 8.
    EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{
                                   {0xA1, 0x86, 0x0D00, 0x0100, 1},
                                   {0xA1, 0x82, 0x0D00, 0x0100, 8},
                                   {0xA1, 0x83, 0x0D00, 0x0100, 8},
                                   {0xA1, 0x84, 0x0D00, 0x0100, 8},
                                   {0xA1, 0x87, 0x0D00, 0x0100, 8},
                               }));
    EXPECT_EQ(control->controlName(), "pan-tilt-abs");
    EXPECT_EQ(control->controlIndex(), 12u);
    // The low bits 0x03 come from the info reply and allow reading and writing. 0x100 marks a
    // range, 0x200 a step and 0x400 a default, as the failing cases further down show by losing
    // one of them each.
    EXPECT_EQ(control->capabilities(), 0x703u);
    EXPECT_TRUE(control->supportsGetValue());
    EXPECT_TRUE(control->supportsSetValue());
    EXPECT_EQ(control->minimum()->stringValue(), "{pan=-612000,tilt=-324000}");
    EXPECT_EQ(control->maximum()->stringValue(), "{pan=612000,tilt=324000}");
    EXPECT_EQ(control->stepSize()->stringValue(), "{pan=3600,tilt=3600}");
    EXPECT_EQ(control->defaultValue()->stringValue(), "{pan=0,tilt=0}");
}

// One creation request that stalls, the requests still expected on the wire, and what the control
// must then hold. Minimum and maximum share one flag, because a range exists only when both were
// read.
struct FaultCase {
    const char* situation;
    uint8_t failing;
    std::vector<uint8_t> sent;
    uint64_t capabilities;
    bool range, step, defaultValue;
};

TEST_F(ControlOnCamera, FailedRangeStepOrDefaultRequestsDropTheirValues) {
    const FaultCase cases[] = {
        {"GET_MIN stalls: no GET_MAX",
         usb::GET_MIN,
         {0x86, 0x82, 0x84, 0x87},
         0x603,
         false,
         true,
         true},
        {"GET_MAX stalls", usb::GET_MAX, {0x86, 0x82, 0x83, 0x84, 0x87}, 0x603, false, true, true},
        {"GET_RES stalls", usb::GET_RES, {0x86, 0x82, 0x83, 0x84, 0x87}, 0x503, true, false, true},
        {"GET_DEF stalls", usb::GET_DEF, {0x86, 0x82, 0x83, 0x84, 0x87}, 0x303, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        // Faults stay in force until cleared, so without this the stall of one case would carry
        // over into the next.
        camera->clearFaults();
        camera->injectFault({c.failing, 1, kPanTilt});
        // A new controller is needed for every case: the old one would return its remembered
        // control and send nothing.
        auto control = controller()->controlWithName("pan-tilt-abs");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(requestCodes(*camera), c.sent);
        EXPECT_EQ(control->capabilities(), c.capabilities);
        EXPECT_EQ(control->hasRange(), c.range);
        EXPECT_EQ(control->minimum() != nullptr, c.range);
        EXPECT_EQ(control->maximum() != nullptr, c.range);
        EXPECT_EQ(control->hasStepSize(), c.step);
        EXPECT_EQ(control->stepSize() != nullptr, c.step);
        EXPECT_EQ(control->hasDefaultValue(), c.defaultValue);
        EXPECT_EQ(control->defaultValue() != nullptr, c.defaultValue);

        // The summary must leave out the line of a missing value altogether, not print it empty.
        const std::string summary = control->summaryString();
        EXPECT_EQ(summary.find("minimum: ") != std::string::npos, c.range);
        EXPECT_EQ(summary.find("maximum: ") != std::string::npos, c.range);
        EXPECT_EQ(summary.find("step-size: ") != std::string::npos, c.step);
        EXPECT_EQ(summary.find("default-value: ") != std::string::npos, c.defaultValue);
    }
}

TEST_F(ControlOnCamera, WithoutARangeFractionsFail) {
    // Only the maximum fails here, yet the minimum alone is no range. A fraction has nothing to be
    // scaled against, so the scan is refused with a warning.
    camera->injectFault({usb::GET_MAX, 1, kPanTilt});
    auto control = controller()->controlWithName("pan-tilt-abs");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(control->setCurrentValueFromCString("{0.5,0.5}", 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: No value range provided by control, floating-point input not "
              "available\n");
}

TEST_F(ControlOnCamera, ScanningUsesTheStoredRangeAndStepAndSendsNothing) {
    auto control = controller()->controlWithName("pan-tilt-abs");
    camera->clearLog();
    // The text is rounded to the nearest multiple of 3600 while it is scanned: 5000 is 1.39 steps
    // and becomes 3600, -1000 is -0.28 steps and becomes 0.
    ASSERT_TRUE(control->setCurrentValueFromCString("{5000,-1000}", 1));
    EXPECT_TRUE(camera->log().empty());
    ASSERT_TRUE(control->writeFromCurrentValue());
    // Both numbers travel in one 8-byte SET_CUR, so pan and tilt cannot be written separately.
    EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0x21, 0x01, 0x0D00, 0x0100, 8}}));
    EXPECT_EQ(camera->control(1, kPanTilt)->cur, usb::packLittleEndian({3600, 0}, 4));

    // Fields may also be given by name. Each is clamped to its own limits, so tilt stops at
    // -324000 and not at pan's -612000.
    EXPECT_TRUE(control->setCurrentValueFromCString("{pan=999999,tilt=-999999}", 1));
    EXPECT_TRUE(control->writeFromCurrentValue());
    EXPECT_EQ(camera->control(1, kPanTilt)->cur, usb::packLittleEndian({612000, -324000}, 4));

    // One number for a control with two fields is refused, not filled up with a default.
    EXPECT_FALSE(control->setCurrentValueFromCString("{1}", 1));
}

TEST_F(ControlOnCamera, StepSizeStalledLeavesNumbersAsScanned) {
    camera->injectFault({usb::GET_RES, 1, kPanTilt});
    auto control = controller()->controlWithName("pan-tilt-abs");
    // The range is still known and both numbers lie inside it, so nothing is left that could
    // change them.
    ASSERT_TRUE(control->setCurrentValueFromCString("{5000,-1000}", 1));
    ASSERT_TRUE(control->writeFromCurrentValue());
    EXPECT_EQ(camera->control(1, kPanTilt)->cur, usb::packLittleEndian({5000, -1000}, 4));
}

TEST_F(ControlOnCamera, CurrentValueReadsEveryTime) {
    camera->control(1, kPanTilt)->cur = usb::packLittleEndian({300, -200}, 4);
    auto control = controller()->controlWithName("pan-tilt-abs");
    camera->clearLog();
    auto value = control->currentValue();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->stringValue(), "{pan=300,tilt=-200}");
    // The second call must send its own GET_CUR; an answer from memory would miss a camera that
    // was moved in the meantime.
    EXPECT_NE(control->currentValue(), nullptr);
    EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0xA1, 0x81, 0x0D00, 0x0100, 8},
                                                         {0xA1, 0x81, 0x0D00, 0x0100, 8}}));

    camera->injectFault({usb::GET_CUR, {}, {}});
    // A failed read gives null and not the value read before, so a caller has to check the result
    // on every call.
    EXPECT_EQ(control->currentValue(), nullptr);
    EXPECT_FALSE(control->readIntoCurrentValue());
}

TEST_F(ControlOnCamera, DefaultTextCopiesWithoutSendingAndResetSendsTheDefault) {
    camera->control(1, kZoom)->def = usb::packLittleEndian({250}, 2);
    auto control = controller()->controlWithName("zoom-abs");
    camera->clearLog();
    // The word copies the stored default, 250, into the current value. Nothing reaches the camera
    // until the write below.
    ASSERT_TRUE(control->setCurrentValueFromCString("default", 1));
    EXPECT_TRUE(camera->log().empty());
    ASSERT_TRUE(control->writeFromCurrentValue());
    EXPECT_EQ(camera->control(1, kZoom)->cur, usb::packLittleEndian({250}, 2));

    ASSERT_TRUE(control->setCurrentValueFromCString("1000", 1));
    camera->clearLog();
    // The reset sends the default directly and does not pass it through the current value, which
    // still holds 1000.
    ASSERT_TRUE(control->resetToDefaultValue());
    EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0x21, 0x01, 0x0B00, 0x0100, 2}}));
    EXPECT_EQ(camera->requests()[0].data, usb::packLittleEndian({250}, 2));
    // The current value is untouched by the reset.
    camera->clearLog();
    ASSERT_TRUE(control->writeFromCurrentValue());
    EXPECT_EQ(camera->requests()[0].data, usb::packLittleEndian({1000}, 2));
}

TEST_F(ControlOnCamera, ResetWithoutADefaultSendsNothing) {
    camera->injectFault({usb::GET_DEF, 1, kZoom});
    auto control = controller()->controlWithName("zoom-abs");
    camera->clearLog();
    EXPECT_FALSE(control->resetToDefaultValue());
    EXPECT_TRUE(camera->log().empty());
    testing::internal::CaptureStderr();
    // The reset above failed before the capture began, so both warnings come from this one scan.
    EXPECT_FALSE(control->setCurrentValueFromCString("default", 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "WARNING: No default value provided by this control\n"
              "WARNING: Default value requested, none provided by control\n");
}

TEST_F(ControlOnCamera, FailedWriteIsReported) {
    auto control = controller()->controlWithName("zoom-abs");
    camera->injectFault({usb::SET_CUR, {}, {}});
    ASSERT_TRUE(control->setCurrentValueFromCString("100", 1));
    EXPECT_FALSE(control->writeFromCurrentValue());
    // The value is read back from the camera, so it shows the old 0 and not the 100 that was
    // scanned but never accepted.
    EXPECT_EQ(control->currentValue()->stringValue(), "0");
}

TEST_F(ControlOnCamera, ZoomWriteOnInterfaceTwo) {
    usb::SimulatedCamera::Identity identity;
    identity.interfaceNumber = 2;
    camera =
        std::make_shared<usb::SimulatedCamera>(identity, usb::SimulatedCamera::ptzDescriptors());
    // A camera built from descriptors alone needs its control values too, so zoom is copied from
    // the stock camera. The temporary camera lives until the end of this statement, long enough
    // for the copy.
    camera->setControl(1, kZoom, *usb::SimulatedCamera::ptzCamera()->control(1, kZoom));
    auto control = controller()->controlWithName("zoom-abs");
    ASSERT_NE(control, nullptr);
    camera->clearLog();
    ASSERT_TRUE(control->setCurrentValueFromCString("{120}", 1));
    ASSERT_TRUE(control->writeFromCurrentValue());
    // The low byte of wIndex is now interface 2, while the unit in the high byte stays 1.
    EXPECT_EQ(setups(*camera), (std::vector<SetupPacket>{{0x21, 0x01, 0x0B00, 0x0102, 2}}));
    // 120 is 0x78, sent with the low byte first.
    EXPECT_EQ(camera->requests()[0].data, (std::vector<uint8_t>{0x78, 0x00}));
}

TEST_F(ControlOnCamera, CameraVanishingDuringCreation) {
    auto made = controller();
    // GET_INFO and GET_MIN are still answered and GET_MAX is the first to fail. The info reply
    // alone is enough for a control to exist, so the result is not null but has no range, step or
    // default.
    camera->unplugAfterRequests(2);
    auto control = made->controlWithName("pan-tilt-abs");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->capabilities(), 0x03u);
    EXPECT_FALSE(control->hasRange());
    EXPECT_EQ(control->currentValue(), nullptr);
    EXPECT_FALSE(control->writeFromCurrentValue());
    EXPECT_EQ(control->summaryString(), "pan-tilt-abs {\n"
                                        "  type-description: {\n"
                                        "    signed 32-bit integer            pan;\n"
                                        "    signed 32-bit integer            tilt;\n"
                                        "  },\n"
                                        "}");
}

TEST_F(ControlOnCamera, SummaryOfPanTilt) {
    auto control = controller()->controlWithName("pan-tilt-abs");
    EXPECT_EQ(lines(control->summaryString()), (std::vector<std::string>{
                                                   "pan-tilt-abs {",
                                                   "  type-description: {",
                                                   "    signed 32-bit integer            pan;",
                                                   "    signed 32-bit integer            tilt;",
                                                   "  },",
                                                   "  minimum: {pan=-612000,tilt=-324000}",
                                                   "  maximum: {pan=612000,tilt=324000}",
                                                   "  step-size: {pan=3600,tilt=3600}",
                                                   "  default-value: {pan=0,tilt=0}",
                                                   "}",
                                               }));
    // Checked on the raw text, because splitting it into lines would hide a trailing newline.
    EXPECT_EQ(control->summaryString().back(), '}');
}

TEST_F(ControlOnCamera, SummaryOfZoom) {
    auto control = controller()->controlWithName("zoom-abs");
    EXPECT_EQ(control->summaryString(), "zoom-abs {\n"
                                        "  type-description: {\n"
                                        "    single value, unsigned 16-bit integer\n"
                                        "  },\n"
                                        "  minimum: 0\n"
                                        "  maximum: 16384\n"
                                        "  step-size: 1\n"
                                        "  default-value: 0\n"
                                        "}");
}

TEST_F(ControlOnCamera, Description) {
    auto control = controller()->controlWithName("zoom-abs");
    // The capabilities are printed as twelve hexadecimal digits. The nested descriptions are taken
    // from the control's own value objects, so the expected text refers to the same objects as the
    // actual one.
    EXPECT_EQ(control->description(),
              "UVCControl[zoom-abs]@" + pointerText(control.get()) +
                  " { capabilities: 000000000703, byte-size: 2; range: [" +
                  control->minimum()->description() + "," + control->maximum()->description() +
                  "]; step-size: " + control->stepSize()->description() +
                  "; default-value: " + control->defaultValue()->description() + " }");

    camera->injectFault({usb::GET_MIN, {}, {}});
    camera->injectFault({usb::GET_RES, {}, {}});
    camera->injectFault({usb::GET_DEF, {}, {}});
    // Comes from a second controller, since the first would hand back the complete control it
    // already holds. Without a range, step and default their parts vanish together with the
    // separators.
    auto bare = controller()->controlWithName("zoom-abs");
    EXPECT_EQ(bare->description(), "UVCControl[zoom-abs]@" + pointerText(bare.get()) +
                                       " { capabilities: 000000000003, byte-size: 2 }");
}

TEST_F(ControlOnCamera, CacheHandsOutOneObjectPerName) {
    auto made = controller();
    auto first = made->controlWithName("pan-tilt-abs");
    camera->clearLog();
    EXPECT_EQ(made->controlWithName("pan-tilt-abs").get(), first.get());
    EXPECT_TRUE(camera->log().empty());
    EXPECT_EQ(first->parentController(), made);

    // Unknown, not offered by the descriptors, or failing GET_INFO: one marker, no retry.
    camera->injectFault({usb::GET_INFO, 2, 0x03});
    // A failed name adds one cache entry on the first lookup, and the second lookup neither grows
    // the cache nor sends a request. Names are matched by exact case, so "Zoom-Abs" counts as
    // unknown.
    for (const char* name : {"no-such-control", "Zoom-Abs", "hue", "contrast"}) {
        SCOPED_TRACE(name);
        const size_t cached = made->cachedControlCount();
        EXPECT_EQ(made->controlWithName(name), nullptr);
        EXPECT_EQ(made->cachedControlCount(), cached + 1);
        const auto sent = camera->requests().size();
        EXPECT_EQ(made->controlWithName(name), nullptr);
        EXPECT_EQ(made->cachedControlCount(), cached + 1);
        EXPECT_EQ(camera->requests().size(), sent);
    }
    // Only "contrast" gets as far as a request, the GET_INFO that is made to fail; the other three
    // names are turned down without asking the camera.
    EXPECT_EQ(requestCodes(*camera), (std::vector<uint8_t>{0x86}));
}

TEST_F(ControlOnCamera, AControlKeepsItsControllerAndNeitherLeaks) {
    std::weak_ptr<UVCController> controllerAlive;
    std::weak_ptr<UVCControl> controlAlive;
    {
        std::shared_ptr<UVCControl> control;
        {
            auto made = controller();
            controllerAlive = made;
            control = made->controlWithName("zoom-abs");
        }
        controlAlive = control;
        // The test's own reference to the controller is gone here, so the control alone must be
        // keeping it alive, and reading through it still works.
        EXPECT_FALSE(controllerAlive.expired());
        EXPECT_NE(control->currentValue(), nullptr);
    }
    // If the controller's cache owned the control in return, the two would hold each other and
    // neither would expire here.
    EXPECT_TRUE(controllerAlive.expired());
    EXPECT_TRUE(controlAlive.expired());
}

TEST_F(ControlOnCamera, CreationNeedsACatalogueRow) {
    auto made = controller();
    // Index 35 has no catalogue row, and creation must give up before any request is sent.
    EXPECT_EQ(UVCControl::initControlWithName("x", *made, 35), nullptr);
    EXPECT_TRUE(camera->log().empty());
}

TEST(UVCControlDeathTest, BrokenCatalogueTypeStringEndsTheProcess) {
    // The expected message is a regular expression, so the braces are escaped. The check covers
    // both the exit status, 14, and the text on stderr.
    EXPECT_EXIT(uvcTypeForCatalogueTypeString("{S3 pan}"), testing::ExitedWithCode(14),
                "FATAL ERROR:  unable to instantiate UVCType for description \\{S3 pan\\} !!!");
}

} // namespace
