#include "camera/camera_access.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCValue.h"

#include <cstdio>
#include <limits>
#include <memory>

namespace {

CameraFailure failureOf(UVCControl& control) {
    return {true, control.parentController()->lastFailure()};
}

// One access of a text form: the camera's video-control interface is held open from the
// control's creation to the last request, so an access opens (claims) it once.
class OneAccess {
public:
    OneAccess(usb::Host& host, const char* name) : camera(supportedCamera(host)) {
        if (camera)
            camera->setIsInterfaceOpen(true);
        if (auto made = cameraControl(camera, name))
            control = *made;
    }
    ~OneAccess() {
        if (camera)
            camera->setIsInterfaceOpen(false);
    }
    OneAccess(const OneAccess&) = delete;
    OneAccess& operator=(const OneAccess&) = delete;

    std::shared_ptr<UVCController> camera; // keeps the control's device for the access
    std::shared_ptr<UVCControl> control;
};

// The scanner rounds negative numbers toward zero, so a small step down from a multiple
// came back to that multiple and the camera never moved. The magnitude is rounded here as
// the scanner rounds positive numbers (halves away from zero), which those keep unchanged.
int64_t roundedToStep(int64_t number, int64_t step) {
    // Steps of 0 and 1 leave the number alone, which also avoids a zero divisor. The lowest
    // int64_t has no positive counterpart, so it cannot be negated below.
    if (step < 2 || number == std::numeric_limits<int64_t>::min())
        return number;
    const int64_t magnitude = number < 0 ? -number : number;
    // With step 10, -17 has magnitude 17 and the multiple below it is 10; the remaining 7 is at
    // least half a step, so the result is -20. The scanner then finds no remainder and keeps it.
    const int64_t below = magnitude - magnitude % step;
    const int64_t rounded =
        magnitude - below < step / 2 || below > std::numeric_limits<int64_t>::max() - step
            ? below
            : below + step;
    return number < 0 ? -rounded : rounded;
}

int64_t stepOf(const UVCControl& control, uint64_t field) {
    const auto& step = control.stepSize();
    return control.hasStepSize() && step ? step->integerAtIndex(field).value_or(0) : 0;
}

std::shared_ptr<UVCValue> readValue(UVCControl& control) {
    auto value = control.currentValue();
    if (!value)
        std::fprintf(stderr, "ERROR:  unable to read value of control: %s\n",
                     control.controlName().c_str());
    return value;
}

CameraOutcome sendCurrentValue(UVCControl& control) {
    if (control.writeFromCurrentValue())
        return Done{};
    std::fprintf(stderr, "ERROR:  unable to write new value to control %s\n",
                 control.controlName().c_str());
    return failureOf(control);
}

CameraOutcome refusedValue(UVCControl& control, const std::string& numbers) {
    std::fprintf(stderr, "ERROR:  invalid value for control %s: {%s}\n",
                 control.controlName().c_str(), numbers.c_str());
    return CameraFailure{true, {}};
}

} // namespace

std::shared_ptr<UVCController> supportedCamera(usb::Host& host) {
    auto controllers = UVCController::uvcControllers(host);
    if (!controllers)
        return nullptr;
    std::shared_ptr<UVCController> chosen;
    for (auto& controller : *controllers)
        if (controller->vendorId() == kSupportedVendorId &&
            controller->productId() == kSupportedProductId)
            chosen = controller;
    return chosen;
}

CameraResult<std::shared_ptr<UVCControl>>
cameraControl(const std::shared_ptr<UVCController>& camera, const char* name) {
    if (!camera)
        return CameraFailure{};
    auto control = camera->controlWithName(name);
    if (!control) {
        const usb::Failure failure = camera->lastFailure();
        // A camera that did not answer has the control all the same: whoever tells the user
        // says why, once.
        if (!usb::failedOnTheWay(failure.status))
            std::fprintf(stderr, "ERROR:  invalid control name: %s\n", name);
        return CameraFailure{true, failure};
    }
    return control;
}

CameraResult<PanTilt> readPanTilt(UVCControl& panTilt) {
    const auto value = readValue(panTilt);
    if (!value)
        return failureOf(panTilt);
    const auto pan = value->integerAtIndex(0);
    const auto tilt = value->integerAtIndex(1);
    if (!pan || !tilt)
        return CameraFailure{true, {}};
    return PanTilt{int32_t(*pan), int32_t(*tilt)};
}

CameraOutcome writePanTilt(UVCControl& panTilt, PanTilt position) {
    const int64_t pan = roundedToStep(position.pan, stepOf(panTilt, 0));
    const int64_t tilt = roundedToStep(position.tilt, stepOf(panTilt, 1));
    if (!panTilt.setCurrentValueFromIntegers({pan, tilt}))
        return refusedValue(panTilt, std::to_string(pan) + "," + std::to_string(tilt));
    return sendCurrentValue(panTilt);
}

CameraResult<int64_t> readZoom(UVCControl& zoom) {
    const auto value = readValue(zoom);
    if (!value)
        return failureOf(zoom);
    const auto number = value->integerAtIndex(0);
    if (!number)
        return CameraFailure{true, {}};
    return *number;
}

CameraOutcome writeZoom(UVCControl& zoom, int32_t value) {
    const int64_t number = roundedToStep(value, stepOf(zoom, 0));
    if (!zoom.setCurrentValueFromIntegers({number}))
        return refusedValue(zoom, std::to_string(number));
    return sendCurrentValue(zoom);
}

namespace {

// The signed speed of a direction field (1 one way, 0xFF the other, 0 stopped) and the
// speed field after it.
int32_t signedSpeed(const UVCValue& value, uint64_t direction) {
    const int64_t sign = value.integerAtIndex(direction).value_or(0);
    const int64_t size = value.integerAtIndex(direction + 1).value_or(0);
    return sign > 0 ? int32_t(size) : sign < 0 ? -int32_t(size) : 0;
}

int64_t directionOf(int32_t speed) {
    return (speed > 0) - (speed < 0);
}

int64_t sizeOf(int32_t speed) {
    const int64_t size = speed < 0 ? -int64_t(speed) : speed;
    return size > 0xFF ? 0xFF : size;
}

// The speed field of each axis in its control's block.
uint64_t speedFieldOf(SpeedAxis axis) {
    return axis == SpeedAxis::Pan ? 1 : axis == SpeedAxis::Tilt ? 3 : 2;
}

} // namespace

CameraResult<PanTiltSpeed> readPanTiltSpeed(UVCControl& panTiltSpeed) {
    const auto value = readValue(panTiltSpeed);
    if (!value)
        return failureOf(panTiltSpeed);
    return PanTiltSpeed{signedSpeed(*value, 0), signedSpeed(*value, 2)};
}

CameraOutcome writePanTiltSpeed(UVCControl& panTiltSpeed, PanTiltSpeed speed) {
    if (!panTiltSpeed.setCurrentValueUnlimited({directionOf(speed.pan), sizeOf(speed.pan),
                                                directionOf(speed.tilt), sizeOf(speed.tilt)}))
        return refusedValue(panTiltSpeed,
                            std::to_string(speed.pan) + "," + std::to_string(speed.tilt));
    return sendCurrentValue(panTiltSpeed);
}

CameraResult<int32_t> readZoomSpeed(UVCControl& zoomSpeed) {
    const auto value = readValue(zoomSpeed);
    if (!value)
        return failureOf(zoomSpeed);
    const int64_t sign = value->integerAtIndex(0).value_or(0);
    const int64_t size = value->integerAtIndex(2).value_or(0);
    return sign > 0 ? int32_t(size) : sign < 0 ? -int32_t(size) : 0;
}

CameraOutcome writeZoomSpeed(UVCControl& zoomSpeed, int32_t speed) {
    if (!zoomSpeed.setCurrentValueUnlimited({directionOf(speed), 0, sizeOf(speed)}))
        return refusedValue(zoomSpeed, std::to_string(speed));
    return sendCurrentValue(zoomSpeed);
}

SpeedRange speedRangeOf(const UVCControl& speedControl, SpeedAxis axis) {
    const uint64_t field = speedFieldOf(axis);
    auto reported = [field](const std::shared_ptr<UVCValue>& value, bool present) -> int64_t {
        const int64_t number = present && value ? value->integerAtIndex(field).value_or(0) : 0;
        return number > 0 ? number : 1;
    };
    SpeedRange range;
    range.minimum = reported(speedControl.minimum(), speedControl.hasRange());
    range.maximum = reported(speedControl.maximum(), speedControl.hasRange());
    range.resolution = reported(speedControl.stepSize(), speedControl.hasStepSize());
    if (range.maximum < range.minimum)
        range.maximum = range.minimum;
    return range;
}

bool isSpeedControl(const std::string& name) {
    return name == kPanTiltSpeedControl || name == kZoomSpeedControl;
}

CameraOutcome writeStop(UVCControl& speedControl) {
    if (speedControl.controlName() == kPanTiltSpeedControl)
        return writePanTiltSpeed(speedControl, {});
    return writeZoomSpeed(speedControl, 0);
}

void printCameraFailure(const CameraFailure& failure) {
    if (failure.cameraFound && usb::failedOnTheWay(failure.request.status))
        std::fprintf(stderr, "ERROR:  camera: %s\n", usb::failureText(failure.request).c_str());
}

std::optional<std::string> getPanTiltPosition(usb::Host& host) {
    OneAccess access(host, kPanTiltControl);
    if (!access.camera)
        return std::nullopt;
    const auto read = access.control ? readPanTilt(*access.control)
                                     : CameraResult<PanTilt>(CameraFailure{true, {}});
    if (!read)
        return kCameraReadFailed;
    return std::to_string(read->pan) + "," + std::to_string(read->tilt);
}

int32_t setPanTiltPosition(usb::Host& host, int32_t pan, int32_t tilt) {
    OneAccess access(host, kPanTiltControl);
    return access.control && writePanTilt(*access.control, {pan, tilt}) ? 1 : 0;
}

std::optional<std::string> getZoomPosition(usb::Host& host) {
    OneAccess access(host, kZoomControl);
    if (!access.camera)
        return std::nullopt;
    const auto read =
        access.control ? readZoom(*access.control) : CameraResult<int64_t>(CameraFailure{true, {}});
    if (!read)
        return kCameraReadFailed;
    return std::to_string(*read);
}

int32_t setZoomPosition(usb::Host& host, int32_t zoom) {
    OneAccess access(host, kZoomControl);
    return access.control && writeZoom(*access.control, zoom) ? 1 : 0;
}
