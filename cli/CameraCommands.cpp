#include "cli/CameraCommands.h"

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/camera_access.h"

#include <cstdio>
#include <memory>

namespace cli {
namespace {

// The camera the options name, or by default the last supported camera on the bus.
std::shared_ptr<UVCController> chosenCamera(const CommandLine& line) {
    std::shared_ptr<UVCController> camera;
    if (line.locationId) {
        camera = UVCController::uvcControllerWithLocationId(*line.locationId);
    } else if (line.vendorId) {
        camera = UVCController::uvcControllerWithVendorId(*line.vendorId, *line.productId);
    } else {
        camera = supportedCamera();
    }
    if (!camera)
        std::fprintf(stderr, "no camera found\n");
    return camera;
}

bool knownControlName(const std::string& name) {
    if (UVCController::controlIndexForString(name) != kUVCNotFound)
        return true;
    std::fprintf(stderr, "unknown control: %s\ncontrols:", name.c_str());
    for (const auto& row : UVCControllerControls)
        std::fprintf(stderr, " %s", row.name);
    std::fprintf(stderr, "\n");
    return false;
}

struct ChosenControl {
    int status = kSuccess;
    std::shared_ptr<UVCControl> control;
};

// The control NAME of the chosen camera, with the exit status when there is none.
ChosenControl chosenControl(const CommandLine& line, size_t argumentCount) {
    if (line.arguments.size() != argumentCount) {
        std::fprintf(stderr, "%s takes %zu argument%s\n", line.command.c_str(), argumentCount,
                     argumentCount == 1 ? "" : "s");
        return {kUsage, nullptr};
    }
    const std::string& name = line.arguments[0];
    if (!knownControlName(name))
        return {kUsage, nullptr};
    auto camera = chosenCamera(line);
    if (!camera)
        return {kNoCamera, nullptr};
    auto control = camera->controlWithName(name);
    if (!control) {
        std::fprintf(stderr, "the camera does not offer %s\n", name.c_str());
        return {kNoCamera, nullptr};
    }
    return {kSuccess, control};
}

} // namespace

int listCameras() {
    auto controllers = UVCController::uvcControllers();
    if (!controllers) {
        std::fprintf(stderr, "no UVC camera found\n");
        return kNoCamera;
    }
    for (auto& controller : *controllers)
        std::printf("%s\n", controller->description().c_str());
    return kSuccess;
}

int listControls(const CommandLine& line) {
    if (!line.arguments.empty()) {
        std::fprintf(stderr, "controls takes no arguments\n");
        return kUsage;
    }
    auto camera = chosenCamera(line);
    if (!camera)
        return kNoCamera;
    for (const auto& row : UVCControllerControls)
        if (auto control = camera->controlWithName(row.name))
            std::printf("%s\n", control->summaryString().c_str());
    return kSuccess;
}

int getControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line, 1);
    if (!chosen.control)
        return chosen.status;
    auto value = chosen.control->currentValue();
    auto printed = value ? value->stringValue() : std::nullopt;
    if (!printed) {
        std::fprintf(stderr, "the camera did not answer the read of %s\n",
                     chosen.control->controlName().c_str());
        return kRefused;
    }
    std::printf("%s\n", printed->c_str());
    return kSuccess;
}

int setControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line, 2);
    if (!chosen.control)
        return chosen.status;
    const std::string& text = line.arguments[1];
    if (!chosen.control->setCurrentValueFromCString(text.c_str(), 1)) {
        std::fprintf(stderr, "not a value for %s: %s\n", chosen.control->controlName().c_str(),
                     text.c_str());
        return kRefused;
    }
    if (!chosen.control->writeFromCurrentValue()) {
        std::fprintf(stderr, "the camera refused the new value of %s\n",
                     chosen.control->controlName().c_str());
        return kRefused;
    }
    return kSuccess;
}

int resetControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line, 1);
    if (!chosen.control)
        return chosen.status;
    if (!chosen.control->resetToDefaultValue()) {
        std::fprintf(stderr, "%s could not be reset (no default, or the camera refused)\n",
                     chosen.control->controlName().c_str());
        return kRefused;
    }
    return kSuccess;
}

int printPosition() {
    PositionDictionary panTilt = Norq_GetPanTiltPosition();
    PositionDictionary zoom = Norq_GetZoomPosition();
    std::printf("pan=%lld tilt=%lld zoom=%lld\n", static_cast<long long>(panTilt["Pan_Value"]),
                static_cast<long long>(panTilt["Tilt_Value"]),
                static_cast<long long>(zoom["Zoom_Value"]));
    return kSuccess;
}

int move(const CommandLine& line) {
    const auto delta = line.arguments.size() == 2 ? parseSigned(line.arguments[1]) : std::nullopt;
    const std::string axis = line.arguments.empty() ? "" : line.arguments[0];
    if (!delta || (axis != "pan" && axis != "tilt" && axis != "zoom")) {
        std::fprintf(stderr, "usage: move pan|tilt|zoom DELTA (a whole number)\n");
        return kUsage;
    }
    if (axis == "zoom")
        ZoomMove(*delta);
    else
        MovePanTilt(axis == "pan" ? *delta : 0, axis == "tilt" ? *delta : 0);
    return kSuccess;
}

int cameraFailureStatus() {
    const bool present = supportedCamera() != nullptr;
    std::fprintf(stderr, present ? "the camera did not carry out the request\n"
                                 : "no camera 2574:09C0 found\n");
    return present ? kRefused : kNoCamera;
}

} // namespace cli
