/*
 * Carries out the commands that read, set and move the camera. A command on one control goes from
 * chosenControl through chosenCamera to foundCamera: the name is checked, the camera is found and
 * opened, then the control is fetched, and a failure on the way ends with a message and an exit
 * status. position and move take another path: they ask a running window first through
 * throughWindow and use the position service when that returns no status. cameraCommands ties the
 * functions to their names for runCommand, which checks argument counts before calling them.
 */
#include "cli/CameraCommands.h"

#include "cli/CommandTable.h"

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/camera_access.h"
#include "camera/usb/SysfsVideoDevices.h"
#include "cli/JsonOutput.h"
#include "cli/WindowCommands.h"

#include <cstdio>
#include <memory>
#include <string>

namespace cli {
namespace {

// An unplugged camera is no camera; any other failure is the camera not doing what was asked.
int statusFor(const usb::Failure& failure) {
    return failure.status == usb::Status::NoDevice ? kNoCamera : kRefused;
}

// Whether a control could not be made because of the route to the camera, rather than the
// camera lacking it.
bool unreachable(const usb::Failure& failure) {
    return usb::failedOnTheWay(failure.status);
}

// The camera the options name, or by default the last supported camera on the bus.
std::shared_ptr<UVCController> foundCamera(const CommandLine& line) {
    // Returns null after printing the reason, so callers add no message of their own. The order of
    // the branches does not matter for a parsed command line, as parseCommandLine refuses more
    // than one way of naming a camera.
    std::shared_ptr<UVCController> camera;
    if (line.device) {
        const auto location = usb::locationIdOfVideoNode(*line.device);
        if (location)
            camera = UVCController::uvcControllerWithLocationId(*location);
        if (!camera)
            std::fprintf(stderr, "not a UVC camera: %s\n", line.device->c_str());
        return camera;
    }
    if (line.serial) {
        const auto location = usb::locationIdOfSerial(*line.serial);
        if (location)
            camera = UVCController::uvcControllerWithLocationId(*location);
        if (!camera)
            std::fprintf(stderr, "no UVC camera with serial number %s\n", line.serial->c_str());
        return camera;
    }
    // IDs of four digits may have two readings, tried with the vendor in the outer loop. For
    // --vendor-id 9588 --product-id 09c0 the first try is 0x9588 with 0x09C0; the second is
    // decimal 9588, which is 0x2574, with 0x09C0. The product has a letter and so no decimal
    // reading, and absent readings are skipped. The first camera found ends the search.
    if (line.locationId) {
        camera = UVCController::uvcControllerWithLocationId(*line.locationId);
    } else if (line.vendorId) {
        // lsusb's hexadecimal reading first, then any decimal one.
        for (auto vendor : {line.vendorId, line.vendorIdIfDecimal})
            for (auto product : {line.productId, line.productIdIfDecimal})
                if (!camera && vendor && product)
                    camera = UVCController::uvcControllerWithVendorId(*vendor, *product);
    } else {
        camera = supportedCamera();
    }
    if (!camera)
        std::fprintf(stderr, "no camera found\n");
    return camera;
}

// The camera the options name, open for the whole command.
std::shared_ptr<UVCController> chosenCamera(const CommandLine& line) {
    auto camera = foundCamera(line);
    if (!camera)
        return nullptr;
    // One opening for the whole command (over libusb one detach and claim), not one per
    // request: `controls` alone sends some 150. Should it fail, each request opens anew and
    // reports why.
    camera->setIsInterfaceOpen(true);
    return camera;
}

// Prints the known names to help with a typo. chosenControl calls this before it looks for a
// camera, so a wrong name is a usage error even with no camera plugged in.
bool knownControlName(const std::string& name) {
    if (UVCController::controlIndexForString(name) != kUVCNotFound)
        return true;
    std::fprintf(stderr, "unknown control: %s\ncontrols:", name.c_str());
    for (const auto& row : UVCControllerControls)
        std::fprintf(stderr, " %s", row.name);
    std::fprintf(stderr, "\n");
    return false;
}

// Either control is set and status is kSuccess, or control is null, the message has been printed
// and status is what the command must return. Callers test control.
struct ChosenControl {
    int status = kSuccess;
    std::shared_ptr<UVCControl> control;
};

// The control NAME of the chosen camera, with the exit status when there is none.
ChosenControl chosenControl(const CommandLine& line) {
    const std::string& name = line.arguments[0];
    if (!knownControlName(name))
        return {kUsage, nullptr};
    auto camera = chosenCamera(line);
    if (!camera)
        return {kNoCamera, nullptr};
    auto control = camera->controlWithName(name);
    if (!control) {
        // A null control has two meanings. If the route failed, the camera may well have the
        // control, so the failure is reported with its own status; otherwise the camera lacks it,
        // which counts as kNoCamera.
        const usb::Failure failure = camera->lastFailure();
        if (unreachable(failure)) {
            std::fprintf(stderr, "cannot reach %s: %s\n", name.c_str(),
                         usb::failureText(failure).c_str());
            return {statusFor(failure), nullptr};
        }
        std::fprintf(stderr, "the camera does not offer %s\n", name.c_str());
        return {kNoCamera, nullptr};
    }
    return {kSuccess, control};
}

// After a request on `control` failed: "cannot ACTION NAME: cause", and the exit status.
int requestFailed(const char* action, UVCControl& control) {
    const usb::Failure failure = control.parentController()->lastFailure();
    std::fprintf(stderr, "cannot %s %s: %s\n", action, control.controlName().c_str(),
                 usb::failureText(failure).c_str());
    return statusFor(failure);
}

} // namespace

int listCameras(const CommandLine& line) {
    std::optional<UVCController::ControllerList> controllers;
    if (line.namesCamera()) {
        // Just the camera named: whether the bus has it where a script expects it.
        auto camera = foundCamera(line);
        if (!camera)
            return kNoCamera;
        controllers = UVCController::ControllerList{camera};
    } else {
        controllers = UVCController::uvcControllers();
    }
    if (!controllers) {
        std::fprintf(stderr, "no UVC camera found\n");
        return kNoCamera;
    }
    QJsonArray cameras;
    for (auto& controller : *controllers)
        if (line.json)
            cameras.append(jsonOfCamera(*controller));
        else
            std::printf("%s\n", controller->description().c_str());
    if (line.json)
        printJson(cameras);
    return kSuccess;
}

// Walks the whole catalogue and prints what the camera offers. Controls that come back null fall
// into three groups: a route failure ends the command, the refusal of an advertised control goes
// to stderr and the walk goes on, and the rest are passed over in silence.
int listControls(const CommandLine& line) {
    auto camera = chosenCamera(line);
    if (!camera)
        return kNoCamera;
    QJsonArray controls;
    for (const auto& row : UVCControllerControls) {
        if (auto control = camera->controlWithName(row.name)) {
            if (line.json)
                controls.append(jsonOfControl(*control));
            else
                std::printf("%s\n", control->summaryString().c_str());
        } else if (const usb::Failure failure = camera->lastFailure(); unreachable(failure)) {
            // With --json nothing has reached stdout yet, so a script gets no partial document; in
            // text mode the controls before this one are already printed.
            std::fprintf(stderr, "cannot reach %s: %s\n", row.name,
                         usb::failureText(failure).c_str());
            return statusFor(failure);
        } else if (!camera->controlIsNotAvailable(row.name) &&
                   camera->controlIsReachable(row.name)) {
            // Its bit says the camera has it, yet the camera refused to describe it.
            std::fprintf(stderr, "advertised but refused: %s: %s\n", row.name,
                         usb::failureText(failure).c_str());
        }
    }
    // Returns before the text note below, which would spoil the single JSON document.
    if (line.json) {
        printJson(controls);
        return kSuccess;
    }
    // The route may carry only part of the catalogue (uvcvideo has no V4L2 control for some).
    std::string unreachable;
    for (const auto& row : UVCControllerControls)
        if (!camera->controlIsReachable(row.name))
            unreachable += std::string(" ") + row.name;
    if (!unreachable.empty())
        std::printf("not reachable through %s:%s\n", camera->lastFailure().node.c_str(),
                    unreachable.c_str());
    return kSuccess;
}

int getControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line);
    if (!chosen.control)
        return chosen.status;
    auto value = chosen.control->currentValue();
    if (!value)
        return requestFailed("read", *chosen.control);
    if (line.json) {
        printJson(QJsonObject{{"control", QString::fromStdString(chosen.control->controlName())},
                              {"value", jsonOfValue(*value)}});
        return kSuccess;
    }
    // The read succeeded, but the value may have no text form. This concerns text output alone, as
    // --json has returned by now.
    auto printed = value->stringValue();
    if (!printed) {
        std::fprintf(stderr, "the camera's value of %s does not print\n",
                     chosen.control->controlName().c_str());
        return kRefused;
    }
    std::printf("%s\n", printed->c_str());
    return kSuccess;
}

int setControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line);
    if (!chosen.control)
        return chosen.status;
    const std::string& text = line.arguments[1];
    // Setting takes two steps: the text is scanned into the control's current value, and
    // writeFromCurrentValue then sends that value. Text that does not scan returns here, before
    // the write.
    if (!chosen.control->setCurrentValueFromCString(text.c_str(), 1)) {
        std::fprintf(stderr, "not a value for %s: %s\n", chosen.control->controlName().c_str(),
                     text.c_str());
        return kRefused;
    }
    if (!chosen.control->writeFromCurrentValue())
        return requestFailed("write", *chosen.control);
    return kSuccess;
}

int resetControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line);
    if (!chosen.control)
        return chosen.status;
    // Asked first so that a control without a default gets its own message instead of a failed
    // request's.
    if (!chosen.control->hasDefaultValue()) {
        std::fprintf(stderr, "%s has no default to reset to\n",
                     chosen.control->controlName().c_str());
        return kRefused;
    }
    if (!chosen.control->resetToDefaultValue())
        return requestFailed("reset", *chosen.control);
    return kSuccess;
}

int printPosition(const CommandLine& line) {
    auto print = [&](qint64 pan, qint64 tilt, qint64 zoom) {
        if (line.json)
            printJson(QJsonObject{{"pan", pan}, {"tilt", tilt}, {"zoom", zoom}});
        else
            std::printf("pan=%lld tilt=%lld zoom=%lld\n", static_cast<long long>(pan),
                        static_cast<long long>(tilt), static_cast<long long>(zoom));
    };
    // A status means the window route settled the matter, for good or ill, and becomes the exit
    // status. No status means the camera has to be read directly. Both routes end in print, so
    // scripts see one format.
    const auto status = throughWindow({{"request", "position"}}, [&](const QJsonObject& answer) {
        print(answer.value("pan").toInteger(), answer.value("tilt").toInteger(),
              answer.value("zoom").toInteger());
    });
    if (status)
        return *status;
    PositionDictionary panTilt = Norq_GetPanTiltPosition();
    PositionDictionary zoom = Norq_GetZoomPosition();
    print(panTilt["Pan_Value"], panTilt["Tilt_Value"], zoom["Zoom_Value"]);
    return kSuccess;
}

int move(const CommandLine& line) {
    const auto delta = parseSigned(line.arguments[1]);
    const std::string& axis = line.arguments[0];
    if (!delta || (axis != "pan" && axis != "tilt" && axis != "zoom")) {
        return usageError("move", " (a whole number)");
    }
    // value_or rather than *: GCC's optimiser cannot see the check above and warns.
    const int64_t amount = delta.value_or(0);
    if (const auto status = throughWindow({{"request", "move"},
                                           {"axis", QString::fromStdString(axis)},
                                           {"steps", qint64(amount)}}))
        return *status;
    // Pan and tilt share one call, so the axis not named gets 0: "tilt -5" becomes MovePanTilt(0,
    // -5).
    if (axis == "zoom")
        ZoomMove(amount);
    else
        MovePanTilt(axis == "pan" ? amount : 0, axis == "tilt" ? amount : 0);
    return kSuccess;
}

std::span<const Command> cameraCommands() {
    // The flags after the function say whether the command accepts the camera options and --json.
    // position has false and true: runCommand refuses --serial and the like for it, since
    // printPosition has no way to pass a choice of camera on.
    static const Command rows[] = {
        {"list", "", 0, "every UVC camera found", listCameras, true, true},
        {"controls", "", 0, "the controls the camera offers, with their ranges", listControls, true,
         true},
        {"get", "NAME", 1, "the current value of a control", getControl, true, true},
        {"set", "NAME VALUE", 2,
         "set a control (\"{100,-200}\", \"{pan=0,tilt=0}\",\n\"0.5\", \"default\", "
         "\"minimum\", \"maximum\", ...)",
         setControl, true},
        {"reset", "NAME", 1, "set a control to its default", resetControl, true},
        {"position", "", 0, "pan, tilt (position units) and zoom", printPosition, false, true},
        {"move", "pan|tilt|zoom DELTA", 2, "move like a window button, by DELTA", move},
    };
    return rows;
}

int cameraFailureStatus() {
    const CameraAccessFailure& failure = lastCameraAccessFailure();
    if (!failure.cameraFound) {
        std::fprintf(stderr, "no camera 2574:09C0 found\n");
        return kNoCamera;
    }
    // Ok here means the camera was found but no request error was recorded, so there is no cause
    // to print; statusFor still yields kRefused.
    if (failure.request.status == usb::Status::Ok)
        std::fprintf(stderr, "the camera did not carry out the request\n");
    else
        std::fprintf(stderr, "the camera did not carry out the request: %s\n",
                     usb::failureText(failure.request).c_str());
    return statusFor(failure.request);
}

} // namespace cli
