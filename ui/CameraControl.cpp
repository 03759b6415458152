#include "ui/CameraControl.h"

#include "camera/camera_access.h"
#include "ui/Dialogs.h"
#include "ui/LockSetting.h"

#include <QCoreApplication>

#include <utility>

namespace {

// The window state's texts keep one context in the catalogues.
QString window(const char* text) {
    return QCoreApplication::translate("ContentView", text);
}

} // namespace

CameraControl::CameraControl(usb::Host& host) : worker_(host), locked_(savedLock()) {
    connect(&worker_, &CameraWorker::busyChanged, this, &CameraControl::cameraBusyChanged);
    lookForCamera_.setInterval(kLookForCameraMs);
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        worker_.probe([this](bool present) {
            if (present)
                cameraFound();
        });
    });
}

void CameraControl::answered(const CameraOutcome& outcome, Asker asker) {
    if (outcome || cameraMissing_)
        return;
    cameraMissing_ = true;
    printCameraFailure(outcome.failure());
    emit changed();
    if (asker == Asker::Teacher)
        CameraErrorDialog();
    lookForCamera_.start();
}

void CameraControl::cameraFound() {
    if (!cameraMissing_)
        return;
    lookForCamera_.stop();
    cameraMissing_ = false;
    worker_.resume();
    emit changed();
}

void CameraControl::setLocked(bool locked) {
    if (locked == locked_)
        return;
    locked_ = locked;
    saveLock(locked);
    emit changed();
}

void CameraControl::manualMove(Move move, MoveSize size) {
    if (locked_ || cameraMissing_ || moveInFlight_)
        return;
    moveInFlight_ = true;
    worker_.post(
        [move, size](bridge::CameraSession& camera) { return runMove(camera, move, size); },
        [this](const CameraOutcome& outcome) {
            moveInFlight_ = false;
            moved(outcome);
            answered(outcome, Asker::Teacher);
        });
}

void CameraControl::moved(const CameraOutcome& outcome) {
    // A move the camera did not make leaves the line saying where the camera is.
    if (!outcome)
        return;
    status_ = Status::Moved;
    emit changed();
}

void CameraControl::recall(const ManualPreset& scene) {
    if (locked_ || cameraMissing_)
        return;
    const ScenePosition position{scene.Pan, scene.Tilt, scene.Zoom};
    worker_.post(
        [position](bridge::CameraSession& camera) { return recallPosition(camera, position); },
        [this, reply = std::exchange(nextRecall_, {})](const CameraOutcome& outcome) {
            answered(outcome, reply ? Asker::Remote : Asker::Teacher);
            if (reply)
                reply(outcome);
        });
    lastScene_ = scene.Name;
    status_ = Status::AtScene;
    emit changed();
}

void CameraControl::moveBy(const QString& axis, int64_t steps, Answered done) {
    const bool zoom = axis == QLatin1String("zoom");
    const int64_t pan = axis == QLatin1String("pan") ? steps : 0;
    const int64_t tilt = axis == QLatin1String("tilt") ? steps : 0;
    worker_.post(
        [zoom, steps, pan, tilt](bridge::CameraSession& camera) {
            return zoom ? ZoomMove(camera, steps) : MovePanTilt(camera, pan, tilt);
        },
        [this, done = std::move(done)](const CameraOutcome& outcome) {
            moved(outcome);
            answered(outcome, Asker::Remote);
            done(outcome);
        });
}

void CameraControl::readPosition(Asker asker,
                                 std::function<void(const CameraResult<ScenePosition>&)> done) {
    worker_.ask<ScenePosition>(readScenePosition, [this, asker, done = std::move(done)](
                                                      const CameraResult<ScenePosition>& read) {
        answered(outcomeOf(read), asker);
        done(read);
    });
}

void CameraControl::atScene(const QString& name) {
    lastScene_ = name;
    status_ = Status::AtScene;
    emit changed();
}

void CameraControl::sceneRenamed(const QString& from, const QString& to) {
    if (lastScene_ != from)
        return;
    lastScene_ = to;
    emit changed();
}

CameraControl::StatusKind CameraControl::statusKind() const {
    if (cameraMissing_)
        return StatusKind::Missing;
    if (locked_)
        return StatusKind::Locked;
    switch (status_) {
    case Status::AtScene:
        return StatusKind::AtScene;
    case Status::Moved:
        return StatusKind::Moved;
    case Status::Unknown:
        break;
    }
    return StatusKind::None;
}

QString CameraControl::statusScene() const {
    const StatusKind kind = statusKind();
    return kind == StatusKind::AtScene || kind == StatusKind::Moved ? lastScene_ : QString();
}

QString CameraControl::statusText() const {
    switch (statusKind()) {
    case StatusKind::Missing:
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara no detectada"));
    case StatusKind::Locked:
        return window(QT_TRANSLATE_NOOP("ContentView", "Movimientos bloqueados"));
    case StatusKind::AtScene:
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara en «%1»")).arg(lastScene_);
    case StatusKind::Moved:
        return lastScene_.isEmpty()
                   ? window(QT_TRANSLATE_NOOP("ContentView", "Cámara movida"))
                   : window(QT_TRANSLATE_NOOP("ContentView", "Cámara movida desde «%1»"))
                         .arg(lastScene_);
    case StatusKind::None:
        break;
    }
    return {};
}
