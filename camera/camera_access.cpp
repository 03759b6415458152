#include "camera/camera_access.h"

#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCValue.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr const char* kPanTilt = "pan-tilt-abs";
constexpr const char* kZoom = "zoom-abs";

struct CameraControl {
    std::shared_ptr<UVCController> camera; // keeps the control's device for the call
    std::shared_ptr<UVCControl> control;
    bool cameraFound = false;
};

CameraAccessFailure lastFailure;

// Keeps the cause of the failure that ends the current call.
void noteFailure(const CameraControl& found) {
    lastFailure.request = found.camera ? found.camera->lastFailure() : usb::Failure{};
}

CameraControl findControl(const char* name) {
    CameraControl found;
    lastFailure = {};
    found.camera = supportedCamera();
    if (!found.camera)
        return found;
    found.cameraFound = lastFailure.cameraFound = true;
    found.control = found.camera->controlWithName(name);
    if (!found.control) {
        noteFailure(found);
        std::fprintf(stderr, "ERROR:  invalid control name: %s\n", name);
    }
    return found;
}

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

std::optional<std::string> readPrinted(const char* name) {
    CameraControl found = findControl(name);
    if (!found.cameraFound)
        return std::nullopt;
    if (!found.control)
        return kCameraReadFailed;
    auto value = found.control->currentValue();
    if (!value) {
        noteFailure(found);
        std::fprintf(stderr, "ERROR:  unable to read value of control: %s\n", name);
        return kCameraReadFailed;
    }
    return value->stringValue();
}

int32_t write(const char* name, const std::string& valueText) {
    CameraControl found = findControl(name);
    if (!found.control)
        return 0;
    if (!found.control->setCurrentValueFromCString(valueText.c_str(), 1)) {
        std::fprintf(stderr, "ERROR:  invalid value for control %s: %s\n", name, valueText.c_str());
        return 0;
    }
    if (!found.control->writeFromCurrentValue()) {
        noteFailure(found);
        std::fprintf(stderr, "ERROR:  unable to write new value to control %s\n", name);
        return 0;
    }
    return 1;
}

std::optional<std::string> summaryOf(const char* name) {
    CameraControl found = findControl(name);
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

const CameraAccessFailure& lastCameraAccessFailure() {
    return lastFailure;
}

std::shared_ptr<UVCController> supportedCamera() {
    auto controllers = UVCController::uvcControllers();
    if (!controllers)
        return nullptr;
    std::shared_ptr<UVCController> chosen;
    for (auto& controller : *controllers)
        if (controller->vendorId() == kSupportedVendorId &&
            controller->productId() == kSupportedProductId)
            chosen = controller;
    return chosen;
}

std::optional<std::string> getPanTiltPosition() {
    auto printed = readPrinted(kPanTilt);
    if (!printed || *printed == kCameraReadFailed)
        return printed;
    // {pan=P,tilt=T}
    size_t comma = 0;
    auto pan = cut(*printed, 5, ',', &comma);
    if (!pan)
        return std::nullopt;
    auto tilt = cut(*printed, comma + 6, '}');
    if (!tilt)
        return std::nullopt;
    return *pan + "," + *tilt;
}

std::optional<std::string> getZoomPosition() {
    return readPrinted(kZoom);
}

int32_t setPanTiltPosition(int32_t pan, int32_t tilt) {
    return write(kPanTilt, "{" + std::to_string(pan) + "," + std::to_string(tilt) + "}");
}

int32_t setZoomPosition(int32_t zoom) {
    return write(kZoom, "{" + std::to_string(zoom) + "}");
}

std::optional<std::string> getPanTiltData() {
    auto summary = summaryOf(kPanTilt);
    if (!summary)
        return std::nullopt;
    // Each line reads "<marker>pan=P,tilt=T}"; a missing line gives nothing.
    const char* markers[] = {"minimum: {", "maximum: {", "step-size: {", "default-value: {"};
    std::vector<std::string> pans, tilts;
    size_t at = 0;
    for (const char* marker : markers) {
        const size_t found = summary->find(marker, at);
        if (found == std::string::npos)
            return std::nullopt;
        size_t comma = 0;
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
        auto number = cut(*summary, found + std::char_traits<char>::length(marker), '\n', &end);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
        at = end;
    }
    return joined(numbers);
}
