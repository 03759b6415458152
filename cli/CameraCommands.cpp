#include "cli/CameraCommands.h"

#include "cli/CommandTable.h"

#include "base/CameraSetting.h"
#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/UVCControl.h"
#include "camera/UVCController.h"
#include "camera/UVCControllerControls.h"
#include "camera/camera_access.h"
#include "camera/usb/SysfsVideoDevices.h"
#include "camera/usb/SystemHost.h"
#include "cli/JsonOutput.h"
#include "cli/Messages.h"
#include "cli/WindowCommands.h"
#include "scenes/KeptWhileUnchanged.h"

#include <QFile>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {
namespace {

// An unplugged camera is no camera; any other failure is the camera not doing what was asked.
int statusFor(const usb::Failure& failure) {
    return failure.status == usb::Status::NoDevice ? kNoCamera : kRefused;
}

// The camera layer's words for a failure, in the user's language.
std::string failureReason(const usb::Failure& failure) {
    const usb::FailureWords words = usb::failureWords(failure);
    return filled(QCoreApplication::translate("UsbFailure", words.form), {words.value});
}

// Whether a control could not be made because of the route to the camera, rather than the
// camera lacking it.
bool unreachable(const usb::Failure& failure) {
    return usb::failedOnTheWay(failure.status);
}

// The UVC camera at `location`: among `listed` when the bus was enumerated for the command,
// else looked up on the bus.
std::shared_ptr<UVCController> cameraAt(uint32_t location,
                                        const std::optional<CameraList>* listed) {
    if (!listed)
        return UVCController::uvcControllerWithLocationId(usb::systemHost(), location);
    if (*listed)
        for (const auto& each : **listed)
            if (each->locationId() == location)
                return each;
    return nullptr;
}

// The camera the options name, or by default the last supported camera on the bus. Where the
// options give a serial number, a node or a location ID, it is picked among `listed` (the
// bus's UVC cameras as the command enumerated them) when given.
std::shared_ptr<UVCController> foundCamera(const CommandLine& line,
                                           const std::optional<CameraList>* listed = nullptr) {
    std::shared_ptr<UVCController> camera;
    if (line.device) {
        const auto location = usb::locationIdOfVideoNode(*line.device);
        if (location)
            camera = cameraAt(*location, listed);
        if (!camera)
            complain(Camctl::tr("not a UVC camera: %1"), {*line.device});
        return camera;
    }
    if (line.serial) {
        std::optional<CameraList> own;
        if (!listed) {
            own = UVCController::uvcControllers(usb::systemHost());
            listed = &own;
        }
        // The serial number each device reports, then sysfs's (a device listed without one).
        if (*listed)
            for (const auto& each : **listed)
                if (!camera && each->serialNumber() == *line.serial)
                    camera = each;
        const auto location = camera ? std::nullopt : usb::locationIdOfSerial(*line.serial);
        if (location)
            camera = cameraAt(*location, listed);
        if (!camera)
            complain(Camctl::tr("no UVC camera with serial number %1"), {*line.serial});
        return camera;
    }
    if (line.locationId) {
        camera = cameraAt(*line.locationId, listed);
    } else if (line.vendorId) {
        // lsusb's hexadecimal reading first, then any decimal one.
        for (auto vendor : {line.vendorId, line.vendorIdIfDecimal})
            for (auto product : {line.productId, line.productIdIfDecimal})
                if (!camera && vendor && product)
                    camera = UVCController::uvcControllerWithVendorId(usb::systemHost(), *vendor,
                                                                      *product);
    } else {
        camera = supportedCamera(usb::systemHost());
    }
    if (!camera)
        complain(Camctl::tr("no camera found"));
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

bool knownControlName(const std::string& name) {
    if (UVCController::controlIndexForString(name) != kUVCNotFound)
        return true;
    std::string names;
    for (const auto& row : UVCControllerControls)
        names += std::string(" ") + row.name;
    complain(Camctl::tr("unknown control: %1"), {name});
    complain(Camctl::tr("controls:") + QString::fromUtf8(names));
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
        const usb::Failure failure = camera->lastFailure();
        if (unreachable(failure)) {
            complain(Camctl::tr("cannot reach %1: %2"), {name, failureReason(failure)});
            return {statusFor(failure), nullptr};
        }
        complain(Camctl::tr("the camera does not offer %1"), {name});
        return {kNoCamera, nullptr};
    }
    return {kSuccess, control};
}

// After a request on `control` failed: `form` ("cannot read %1: %2") with the control's name
// and the cause, and the exit status.
int requestFailed(const QString& form, UVCControl& control) {
    const usb::Failure failure = control.parentController()->lastFailure();
    complain(form, {control.controlName(), failureReason(failure)});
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
        controllers = UVCController::uvcControllers(usb::systemHost());
    }
    if (!controllers) {
        complain(Camctl::tr("no UVC camera found"));
        return kNoCamera;
    }
    QJsonArray cameras;
    for (auto& controller : *controllers)
        if (line.json)
            cameras.append(jsonOfCamera(*controller));
        else
            std::printf("%s\n", controller->identity().c_str());
    if (line.json)
        printJson(cameras);
    return kSuccess;
}

int listMovableCameras(const CommandLine& line) {
    CameraList cameras;
    if (line.namesCamera()) {
        auto camera = foundCamera(line);
        if (!camera)
            return kNoCamera;
        if (canMove(*camera))
            cameras.push_back(camera);
    } else {
        cameras = movableCameras(usb::systemHost());
    }
    if (cameras.empty()) {
        complain(Camctl::tr("no camera that can move found"));
        return kNoCamera;
    }
    QJsonArray rows;
    for (const auto& camera : cameras) {
        const CameraIdentity identity = identityOf(*camera);
        if (line.json) {
            rows.append(jsonOfMovableCamera(identity));
            continue;
        }
        std::string moves = identity.panTilt ? "pan-tilt" : "";
        if (identity.zoom)
            moves += moves.empty() ? "zoom" : ",zoom";
        if (identity.continuous)
            moves += ",continuous";
        std::printf("%s\t%04x:%04x\t%s\t%s\t%s\t%s\n", identity.product.c_str(), identity.vendorId,
                    identity.productId, identity.serial.empty() ? "-" : identity.serial.c_str(),
                    identity.port.empty() ? "-" : identity.port.c_str(),
                    identity.node.empty() ? "-" : identity.node.c_str(), moves.c_str());
    }
    if (line.json)
        printJson(rows);
    return kSuccess;
}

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
            complain(Camctl::tr("cannot reach %1: %2"), {row.name, failureReason(failure)});
            return statusFor(failure);
        } else if (!camera->controlIsNotAvailable(row.name) &&
                   camera->controlIsReachable(row.name)) {
            // Its bit says the camera has it, yet the camera refused to describe it.
            complain(Camctl::tr("advertised but refused: %1: %2"),
                     {row.name, failureReason(failure)});
        }
    }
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
        return requestFailed(Camctl::tr("cannot read %1: %2"), *chosen.control);
    if (line.json) {
        printJson(QJsonObject{{"control", QString::fromStdString(chosen.control->controlName())},
                              {"value", jsonOfValue(*value)}});
        return kSuccess;
    }
    auto printed = value->stringValue();
    if (!printed) {
        complain(Camctl::tr("the camera's value of %1 does not print"),
                 {chosen.control->controlName()});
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
    if (!chosen.control->setCurrentValueFromCString(text.c_str(), 1)) {
        complain(Camctl::tr("not a value for %1: %2"), {chosen.control->controlName(), text});
        return kRefused;
    }
    if (!chosen.control->writeFromCurrentValue())
        return requestFailed(Camctl::tr("cannot write %1: %2"), *chosen.control);
    return kSuccess;
}

int resetControl(const CommandLine& line) {
    ChosenControl chosen = chosenControl(line);
    if (!chosen.control)
        return chosen.status;
    if (isSpeedControl(chosen.control->controlName())) {
        // A relative control's default may hold a speed, which would set the camera moving.
        if (!writeStop(*chosen.control))
            return requestFailed(Camctl::tr("cannot reset %1: %2"), *chosen.control);
        std::printf("%s\n", filled(Camctl::tr("%1: set to 0 (stopped), not to its default"),
                                   {chosen.control->controlName()})
                                .c_str());
        return kSuccess;
    }
    if (!chosen.control->hasDefaultValue()) {
        complain(Camctl::tr("%1 has no default to reset to"), {chosen.control->controlName()});
        return kRefused;
    }
    if (!chosen.control->resetToDefaultValue())
        return requestFailed(Camctl::tr("cannot reset %1: %2"), *chosen.control);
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
    const auto status = throughWindow({{"request", "position"}}, [&](const QJsonObject& answer) {
        print(answer.value("pan").toInteger(), answer.value("tilt").toInteger(),
              answer.value("zoom").toInteger());
    });
    if (status)
        return *status;
    const ToolPosition read = readToolPosition(line);
    if (read.status != kSuccess)
        return read.status;
    sayWhichCamera(*read.camera);
    print(read.position.pan, read.position.tilt, read.position.zoom);
    return kSuccess;
}

int move(const CommandLine& line) {
    if (line.speed)
        return moveContinuously(line);
    if (line.duration || line.arguments.size() != 2)
        return usageError("move");
    const auto delta = parseSigned(line.arguments[1]);
    const std::string& axis = line.arguments[0];
    if (!delta || (axis != "pan" && axis != "tilt" && axis != "zoom")) {
        return usageError("move", QT_TRANSLATE_NOOP("Camctl", " (a whole number)"));
    }
    // value_or rather than *: GCC's optimiser cannot see the check above and warns.
    const int64_t amount = delta.value_or(0);
    if (!line.namesCamera())
        if (const auto status = throughWindow({{"request", "move"},
                                               {"axis", QString::fromStdString(axis)},
                                               {"steps", qint64(amount)}}))
            return *status;
    auto camera = toolSession(line);
    if (!camera)
        return kNoCamera;
    const CameraOutcome moved = axis == "zoom" ? ZoomMove(*camera, amount)
                                               : MovePanTilt(*camera, axis == "pan" ? amount : 0,
                                                             axis == "tilt" ? amount : 0);
    if (!moved)
        return cameraFailureStatus(moved.failure());
    sayWhichCamera(*camera);
    return kSuccess;
}

std::span<const Command> cameraCommands() {
    static const Command rows[] = {
        {"list", "", 0, QT_TRANSLATE_NOOP("Camctl", "every UVC camera found"), listCameras, true,
         true},
        {"cameras", "", 0,
         QT_TRANSLATE_NOOP("Camctl",
                           "the cameras that can move: name, IDs, serial, port, node, moves"),
         listMovableCameras, true, true},
        {"controls", "", 0,
         QT_TRANSLATE_NOOP("Camctl", "the controls the camera offers, with their ranges"),
         listControls, true, true},
        {"get", "NAME", 1, QT_TRANSLATE_NOOP("Camctl", "the current value of a control"),
         getControl, true, true},
        {"set", "NAME VALUE", 2,
         QT_TRANSLATE_NOOP(
             "Camctl", "set a control (\"{100,-200}\", \"{pan=0,tilt=0}\",\n\"0.5\", \"default\", "
                       "\"minimum\", \"maximum\", ...)"),
         setControl, true},
        {"reset", "NAME", 1, QT_TRANSLATE_NOOP("Camctl", "set a control to its default"),
         resetControl, true},
        {"position", "", 0, QT_TRANSLATE_NOOP("Camctl", "pan, tilt (position units) and zoom"),
         printPosition, true, true},
        {"move", "pan|tilt|zoom DELTA | --speed S [--for SECONDS]", -1,
         QT_TRANSLATE_NOOP("Camctl",
                           "move like a window button, by DELTA; or continuously at S\n(-1 to 1 "
                           "of the camera's speed) for SECONDS (1, at most 30)"),
         move, true},
    };
    return rows;
}

namespace {

// The window's choice, which a command without options follows.
CameraChoice windowChoice() {
    const base::SavedCamera saved = base::savedCamera();
    return {std::nullopt, saved.serial.toStdString(), saved.port.toStdString()};
}

} // namespace

CameraChoice windowChoiceNow() {
    // Per thread: each keeps what it read, without a lock on the request's way.
    thread_local scenes::KeptWhileUnchanged<CameraChoice> choice;
    thread_local std::vector<QByteArray> files;
    if (files.empty())
        for (const QString& file : base::savedCameraFiles())
            files.push_back(QFile::encodeName(file));
    return choice.get({}, files, windowChoice);
}

bridge::CameraSession toolSession() {
    return bridge::CameraSession(usb::systemHost(), bridge::CameraSession::Keeping::ForCommand,
                                 bridge::CameraSession::Clock::now, windowChoice());
}

std::unique_ptr<bridge::CameraSession> toolSession(const CommandLine& line) {
    auto session = std::make_unique<bridge::CameraSession>(
        usb::systemHost(), bridge::CameraSession::Keeping::ForCommand);
    if (!line.namesCamera()) {
        session->setChoice(windowChoice());
        return session;
    }
    // The options are read once, with their own messages; then the camera is held to by
    // where it is plugged, for every request of the command. The bus is enumerated once: the
    // options pick their camera from that list and the session learns from it.
    const std::string stamp = session->host().deviceListStamp();
    const std::optional<CameraList> listed = UVCController::uvcControllers(session->host());
    auto camera = foundCamera(line, &listed);
    if (!camera)
        return nullptr;
    session->setChoice({camera->locationId(), {}, {}}, true);
    session->learnFrom(movableCameras(listed), stamp);
    return session;
}

ToolPosition readToolPosition(const CommandLine& line) {
    ToolPosition reading{toolSession(line), {}, kSuccess};
    if (!reading.camera) {
        reading.status = kNoCamera;
        return reading;
    }
    const auto read = readScenePosition(*reading.camera);
    if (read)
        reading.position = *read;
    else
        reading.status = cameraFailureStatus(read.failure());
    return reading;
}

void sayWhichCamera(const bridge::CameraSession& session) {
    if (session.attached().size() > 1 && session.used())
        complain(Camctl::tr("camera: %1"), {cameraLabel(*session.used(), session.attached())});
}

int cameraFailureStatus(const CameraFailure& failure) {
    // The cause is in the sentence below: said once.
    if (!failure.cameraFound && !failure.absentCamera.empty()) {
        complain(Camctl::tr("camera %1 is not attached"), {failure.absentCamera});
        return kNoCamera;
    }
    if (!failure.cameraFound) {
        complain(Camctl::tr("no camera 2574:09C0 found"));
        return kNoCamera;
    }
    if (failure.request.status == usb::Status::Ok)
        complain(Camctl::tr("the camera did not carry out the request"));
    else
        complain(Camctl::tr("the camera did not carry out the request: %1"),
                 {failureReason(failure.request)});
    return statusFor(failure.request);
}

} // namespace cli
