#include "bridge/PositionService.h"

#include "bridge/CameraSession.h"
#include "camera/camera_access.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

const int64_t PanStep = 806;
const int64_t TiltStep = 831;
const double windowsMinPan = -168.0;
const double windowsMaxPan = 168.0;
const double minPan = -752.0;
const double maxPan = 752.0;
const int64_t AvanceRapidoPan = 8;
const int64_t AvanceRapidoTilt = 5;
const int64_t AvanceRapidoZoom = 40;

namespace {

double toPosition(double value, int64_t step) {
    if (value == 0)
        return 0;
    if (value < 0)
        return ((value / double(step)) * windowsMinPan) / minPan;
    return ((value / double(step)) * windowsMaxPan) / maxPan;
}

} // namespace

double ConvertPan_MacToWin(double PanValue) {
    return toPosition(PanValue, PanStep);
}

double ConvertTilt_MacToWin(double TiltValue) {
    return toPosition(TiltValue, TiltStep);
}

int32_t positionToCamera(int64_t position, int64_t step) {
    double steps = 0;
    if (position < 0)
        steps = (double(position) * minPan) / windowsMinPan;
    else if (position > 0)
        steps = (double(position) * maxPan) / windowsMaxPan;
    const double units = std::trunc(steps * double(step));
    // A hand-edited scene may hold any number; the camera clamps to its own range anyway.
    constexpr double low = std::numeric_limits<int32_t>::min();
    constexpr double high = std::numeric_limits<int32_t>::max();
    return int32_t(units < low ? low : units > high ? high : units);
}

std::optional<std::vector<int64_t>> readNumbers(const std::string& text, size_t count) {
    std::vector<int64_t> numbers;
    size_t at = 0;
    while (numbers.size() < count) {
        const size_t comma = std::min(text.find(',', at), text.size());
        int64_t number = 0;
        const char* first = text.data() + at;
        const char* last = text.data() + comma;
        auto [end, error] = std::from_chars(first, last, number);
        if (error != std::errc() || end != last || first == last)
            return std::nullopt;
        numbers.push_back(number);
        if (comma == text.size())
            break;
        at = comma + 1;
    }
    if (numbers.size() < count)
        return std::nullopt;
    return numbers;
}

PositionDictionary Norq_GetPanTiltPosition(bridge::CameraSession& camera) {
    auto text = camera.getPanTiltPosition();
    if (!text)
        CameraErrorDialog();
    // The sentinel and any unreadable answer end here too, so no dictionary lacks a key.
    auto numbers = readNumbers(*text, 2);
    if (!numbers)
        CameraErrorDialog();
    return {{"Pan_Value", int64_t(std::round(ConvertPan_MacToWin(double((*numbers)[0]))))},
            {"Tilt_Value", int64_t(std::round(ConvertTilt_MacToWin(double((*numbers)[1]))))}};
}

PositionDictionary Norq_GetPanTiltPosition() {
    auto camera = bridge::CameraSession::perCall();
    return Norq_GetPanTiltPosition(camera);
}

PositionDictionary Norq_GetZoomPosition(bridge::CameraSession& camera) {
    auto text = camera.getZoomPosition();
    if (!text)
        CameraErrorDialog();
    auto numbers = readNumbers(*text, 1);
    if (!numbers)
        CameraErrorDialog();
    return {{"Zoom_Value", (*numbers)[0]}};
}

PositionDictionary Norq_GetZoomPosition() {
    auto camera = bridge::CameraSession::perCall();
    return Norq_GetZoomPosition(camera);
}

void Norq_SetPanTiltPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt) {
    if (camera.setPanTiltPosition(positionToCamera(Pan, PanStep),
                                  positionToCamera(Tilt, TiltStep)) == 0)
        CameraErrorDialog();
}

void Norq_SetPanTiltPosition(int64_t Pan, int64_t Tilt) {
    auto camera = bridge::CameraSession::perCall();
    Norq_SetPanTiltPosition(camera, Pan, Tilt);
}

namespace {

thread_local int unreachableThrows = 0;

} // namespace

bridge::ScopedUnreachableThrows::ScopedUnreachableThrows() {
    ++unreachableThrows;
}

bridge::ScopedUnreachableThrows::~ScopedUnreachableThrows() {
    --unreachableThrows;
}

void CameraErrorDialog() {
    // The alert's text is fixed; what the user can do about the cause goes to stderr once.
    const CameraAccessFailure& failure = lastCameraAccessFailure();
    if (failure.cameraFound && usb::failedOnTheWay(failure.request.status))
        std::fprintf(stderr, "ERROR:  camera: %s\n", usb::failureText(failure.request).c_str());
    if (unreachableThrows > 0)
        throw bridge::CameraUnreachable();
    showCameraErrorAlert();
}

namespace {

void runCameraAlert(const QString& informativeText) {
    toolkit::AlertSpec alert;
    alert.messageText =
        QCoreApplication::translate("PositionService", "Error en la comunicación con la cámara")
            .toStdString();
    alert.informativeText = informativeText.toStdString();
    alert.buttons = {QCoreApplication::translate("Dialogs", "Aceptar").toStdString()};
    toolkit::current().runAlert(alert);
}

} // namespace

void showCameraErrorAlert() {
    runCameraAlert(QCoreApplication::translate(
        "PositionService",
        "No se detecta la cámara. La aplicación finalizará al pulsar en aceptar"));
    toolkit::current().endProcess(0);
    std::abort(); // no caller may go on without a position
}

void showCameraLostAlert() {
    // The window stays open here: telling the teacher it will close would be untrue.
    runCameraAlert(QCoreApplication::translate(
        "PositionService", "No se detecta la cámara. La aplicación sigue abierta y volverá a "
                           "usarla en cuanto se conecte de nuevo."));
}

int32_t clampToInt32(int64_t value) {
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    return int32_t(value < low ? low : value > high ? high : value);
}

void recallPosition(bridge::CameraSession& camera, int64_t Pan, int64_t Tilt, int64_t Zoom) {
    bridge::CameraSession::Action recall(camera);
    Norq_SetPanTiltPosition(camera, Pan, Tilt);
    if (camera.setZoomPosition(clampToInt32(Zoom)) == 0)
        CameraErrorDialog();
}

void recallPosition(int64_t Pan, int64_t Tilt, int64_t Zoom) {
    auto camera = bridge::CameraSession::perCall();
    recallPosition(camera, Pan, Tilt, Zoom);
}
