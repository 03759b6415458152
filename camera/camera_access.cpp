/*
 * Reads and writes the pan-tilt and zoom controls of the one supported camera, with values
 * returned as text. Functions without a control argument build a CameraControl, which finds the
 * camera, opens its interface, looks the control up and closes the interface on return; the
 * overloads taking a control use the one the caller holds and do neither lookup nor opening.
 * Pan-tilt positions and the range data are cut out of printed text by fixed offsets and markers,
 * so they depend on its wording. Failed lookups, reads and writes leave their details in one
 * shared record, which controlForCall clears.
 */
#include "camera/camera_access.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCValue.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr const char* kPanTilt = "pan-tilt-abs";
constexpr const char* kZoom = "zoom-abs";

CameraAccessFailure lastFailure;

void noteFailure(const UVCController& camera) {
    lastFailure.request = camera.lastFailure();
}

// One access to the supported camera: its video-control interface is held open from the
// control's creation to the last request, so an access opens (claims) it once, not per request.
class CameraControl {
public:
    explicit CameraControl(const char* name) : camera(supportedCamera()) {
        if (camera)
            camera->setIsInterfaceOpen(true);
        // Called even without a camera, because controlForCall also clears the failure record.
        control = controlForCall(camera, name);
    }
    ~CameraControl() {
        if (camera)
            camera->setIsInterfaceOpen(false);
    }
    CameraControl(const CameraControl&) = delete;
    CameraControl& operator=(const CameraControl&) = delete;

    std::shared_ptr<UVCController> camera; // keeps the control's device for the call
    std::shared_ptr<UVCControl> control;
};

// The text between `from` and the next `until` (exclusive); nothing when either is missing.
std::optional<std::string> cut(const std::string& text, size_t from, char until,
                               size_t* end = nullptr) {
    if (from > text.size())
        return std::nullopt;
    const size_t stop = text.find(until, from);
    if (stop == std::string::npos)
        return std::nullopt;
    if (end)
        *end = stop;
    return text.substr(from, stop - from);
}

// Three outcomes: the printed value, kCameraReadFailed when the read fails, and nothing when the
// value has no printed form.
std::optional<std::string> readPrinted(UVCControl& control) {
    auto value = control.currentValue();
    if (!value) {
        noteFailure(*control.parentController());
        std::fprintf(stderr, "ERROR:  unable to read value of control: %s\n",
                     control.controlName().c_str());
        return kCameraReadFailed;
    }
    return value->stringValue();
}

std::optional<std::string> readPrinted(const char* name) {
    CameraControl found(name);
    if (!found.camera)
        return std::nullopt;
    if (!found.control)
        return kCameraReadFailed;
    return readPrinted(*found.control);
}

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

// Writes one number per field, each first put on the step the control read at creation.
int32_t write(UVCControl& control, std::initializer_list<int32_t> numbers) {
    const auto& step = control.stepSize();
    std::string valueText = "{";
    uint64_t index = 0;
    for (int32_t number : numbers) {
        // Without a step size for this field the step is 0, which roundedToStep takes as no
        // rounding. The index moves on after this, together with the comma.
        const int64_t stepSize =
            control.hasStepSize() && step ? step->integerAtIndex(index).value_or(0) : 0;
        valueText += (index++ ? "," : "") + std::to_string(roundedToStep(number, stepSize));
    }
    valueText += "}";
    const char* name = control.controlName().c_str();
    if (!control.setCurrentValueFromCString(valueText.c_str(), 1)) {
        std::fprintf(stderr, "ERROR:  invalid value for control %s: %s\n", name, valueText.c_str());
        return 0;
    }
    if (!control.writeFromCurrentValue()) {
        noteFailure(*control.parentController());
        std::fprintf(stderr, "ERROR:  unable to write new value to control %s\n", name);
        return 0;
    }
    return 1;
}

int32_t write(const char* name, std::initializer_list<int32_t> numbers) {
    CameraControl found(name);
    return found.control ? write(*found.control, numbers) : 0;
}

// {pan=P,tilt=T} as P,T; nothing when the printed value has another form.
std::optional<std::string> panTiltOf(const std::string& printed) {
    size_t comma = 0;
    // 5 skips {pan= and 6 skips ,tilt= from the comma on. In {pan=10,tilt=-5} the comma is at 7,
    // so tilt is cut from 13 and the result is 10,-5.
    auto pan = cut(printed, 5, ',', &comma);
    if (!pan)
        return std::nullopt;
    auto tilt = cut(printed, comma + 6, '}');
    if (!tilt)
        return std::nullopt;
    return *pan + "," + *tilt;
}

std::optional<std::string> summaryOf(const char* name) {
    CameraControl found(name);
    if (!found.control)
        return std::nullopt;
    return found.control->summaryString();
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? "," : "") + parts[i];
    return text;
}

} // namespace

// Refers to the shared record, so its content changes with later calls; copy it to keep it.
const CameraAccessFailure& lastCameraAccessFailure() {
    return lastFailure;
}

std::shared_ptr<UVCController> supportedCamera() {
    auto controllers = UVCController::uvcControllers();
    if (!controllers)
        return nullptr;
    std::shared_ptr<UVCController> chosen;
    // The loop does not stop at a match, so the last of several supported cameras is chosen.
    for (auto& controller : *controllers)
        if (controller->vendorId() == kSupportedVendorId &&
            controller->productId() == kSupportedProductId)
            chosen = controller;
    return chosen;
}

std::shared_ptr<UVCControl> controlForCall(const std::shared_ptr<UVCController>& camera,
                                           const char* name) {
    // Cleared before the camera test, so cameraFound stays false when there is none and no earlier
    // request failure lingers.
    lastFailure = {};
    if (!camera)
        return nullptr;
    lastFailure.cameraFound = true;
    auto control = camera->controlWithName(name);
    if (!control) {
        noteFailure(*camera);
        std::fprintf(stderr, "ERROR:  invalid control name: %s\n", name);
    }
    return control;
}

std::optional<std::string> getPanTiltPosition() {
    auto printed = readPrinted(kPanTilt);
    // The failure marker goes to the caller as it is, before panTiltOf would try to cut it like a
    // value.
    if (!printed || *printed == kCameraReadFailed)
        return printed;
    return panTiltOf(*printed);
}

// Unlike the version without a control, this does not clear the failure record first, so an
// earlier failure can still be there after a successful read.
std::optional<std::string> getPanTiltPosition(UVCControl& panTilt) {
    auto printed = readPrinted(panTilt);
    if (!printed || *printed == kCameraReadFailed)
        return printed;
    return panTiltOf(*printed);
}

std::optional<std::string> getZoomPosition() {
    return readPrinted(kZoom);
}

std::optional<std::string> getZoomPosition(UVCControl& zoom) {
    return readPrinted(zoom);
}

int32_t setPanTiltPosition(int32_t pan, int32_t tilt) {
    return write(kPanTilt, {pan, tilt});
}

int32_t setPanTiltPosition(UVCControl& panTilt, int32_t pan, int32_t tilt) {
    return write(panTilt, {pan, tilt});
}

int32_t setZoomPosition(int32_t zoom) {
    return write(kZoom, {zoom});
}

int32_t setZoomPosition(UVCControl& zoom, int32_t value) {
    return write(zoom, {value});
}

// Gives eight numbers: minimum, maximum, step size and default for pan, then the same four for
// tilt.
std::optional<std::string> getPanTiltData() {
    auto summary = summaryOf(kPanTilt);
    if (!summary)
        return std::nullopt;
    // Each line reads "<marker>pan=P,tilt=T}"; a missing line gives nothing.
    const char* markers[] = {"minimum: {", "maximum: {", "step-size: {", "default-value: {"};
    std::vector<std::string> pans, tilts;
    size_t at = 0;
    for (const char* marker : markers) {
        // Each search starts where the last one ended, so the lines must come in the order of the
        // markers.
        const size_t found = summary->find(marker, at);
        if (found == std::string::npos)
            return std::nullopt;
        size_t comma = 0;
        // 4 is the length of pan=, as the marker already includes the brace.
        auto pan = cut(*summary, found + std::char_traits<char>::length(marker) + 4, ',', &comma);
        if (!pan)
            return std::nullopt;
        auto tilt = cut(*summary, comma + 6, '}');
        if (!tilt)
            return std::nullopt;
        pans.push_back(*pan);
        tilts.push_back(*tilt);
        at = comma;
    }
    pans.insert(pans.end(), tilts.begin(), tilts.end());
    return joined(pans);
}

std::optional<std::string> getZoomData() {
    auto summary = summaryOf(kZoom);
    if (!summary)
        return std::nullopt;
    const char* markers[] = {"minimum: ", "maximum: ", "step-size: ", "default-value: "};
    std::vector<std::string> numbers;
    size_t at = 0;
    for (const char* marker : markers) {
        const size_t found = summary->find(marker, at);
        if (found == std::string::npos)
            return std::nullopt;
        size_t end = 0;
        // The number runs to the end of its line, so the last line needs a line break too, or
        // nothing is returned.
        auto number = cut(*summary, found + std::char_traits<char>::length(marker), '\n', &end);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        at = end;
    }
    return joined(numbers);
}
