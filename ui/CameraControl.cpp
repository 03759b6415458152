#include "ui/CameraControl.h"

#include "camera/camera_access.h"
#include "scenes/SceneCapture.h"
#include "ui/Dialogs.h"
#include "ui/LockSetting.h"

#include <QCoreApplication>

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace {

// The window state's texts keep one context in the catalogues.
QString window(const char* text) {
    return QCoreApplication::translate("ContentView", text);
}

// A request to a camera named for it failed because that camera is not attached: a refusal
// of that request, which says nothing of the camera in use.
bool namedCameraAbsent(const CameraChoice& named, const CameraFailure& failure) {
    return !named.empty() && !failure.cameraFound;
}

bool zoomAxis(const QString& axis) {
    return axis == QLatin1String("zoom");
}

} // namespace

CameraControl::CameraControl(usb::Host& host) : worker_(host), locked_(savedLock()) {
    connect(&worker_, &CameraWorker::busyChanged, this, &CameraControl::cameraBusyChanged);
    worker_.setChoice(cameras_.choice());
    worker_.probe(
        [this](const CameraWorker::Cameras& attached) { cameras_.setAttached(attached); });
    lookForCamera_.setInterval(kLookForCameraMs);
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        worker_.probe([this](const CameraWorker::Cameras& attached) { camerasSeen(attached); });
    });
    followCameras_.setInterval(kFollowCamerasMs);
    connect(&followCameras_, &QTimer::timeout, this, &CameraControl::followCameras);
}

void CameraControl::startCameraThread() {
    worker_.startThread();
    followCameras_.start();
}

void CameraControl::followCameras() {
    worker_.watch([this](const CameraWorker::Cameras& attached) { camerasSeen(attached); });
}

void CameraControl::camerasSeen(const CameraWorker::Cameras& attached) {
    const bool changedList = cameras_.setAttached(attached);
    if (cameraMissing_ && cameras_.inUse())
        return cameraFound();
    if (!changedList)
        return;
    // The camera in use left: said on the status line, no alert (nobody clicked); the menu
    // still offers the others.
    if (!cameraMissing_ && !cameras_.inUse()) {
        cameraMissing_ = true;
        lookForCamera_.start();
    }
    emit changed();
}

void CameraControl::useCamera(const CameraIdentity& camera) {
    cameras_.choose(camera);
    worker_.setChoice(cameras_.choice());
    statusCamera_.clear();
    if (cameraMissing_ && cameras_.inUse())
        return cameraFound();
    emit changed();
}

bool CameraControl::moveAvailable(Move move) const {
    return !locked_ && !cameraMissing_ && cameras_.offers(move);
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
    if (!moveAvailable(move) || moveInFlight_)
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
    statusCamera_.clear();
    emit changed();
}

void CameraControl::recall(const ManualPreset& scene) {
    if (locked_ || cameraMissing_)
        return;
    const ScenePosition position{scene.Pan, scene.Tilt, scene.Zoom};
    const CameraChoice own = cameraOfScene(scene);
    const auto before = std::pair(lastScene_, status_);
    // Said before the request goes: before the thread starts, it is answered within post().
    lastScene_ = scene.Name;
    status_ = Status::AtScene;
    const auto at = chosenIndex(cameras_.attached(), own, true);
    statusCamera_ = own.empty() || !at ? QString() : cameras_.label(cameras_.attached()[*at]);
    emit changed();
    auto absent = std::make_shared<std::optional<CameraFailure>>();
    worker_.post(
        [position, own, absent](bridge::CameraSession& camera) -> CameraOutcome {
            const CameraOutcome outcome =
                bridge::onNamedCamera(camera, own, [&position](bridge::CameraSession& named) {
                    return recallPosition(named, position);
                });
            // Not a failure of the camera in use: the requests after it still go out.
            if (!outcome && namedCameraAbsent(own, outcome.failure())) {
                *absent = outcome.failure();
                return Done{};
            }
            return outcome;
        },
        [this, absent, name = scene.Name, before,
         reply = std::exchange(nextRecall_, {})](const CameraOutcome& outcome) {
            const Asker asker = reply ? Asker::Remote : Asker::Teacher;
            if (*absent) {
                std::tie(lastScene_, status_) = before;
                sceneCameraAbsent(name, **absent, asker);
                if (reply)
                    reply(**absent);
                return;
            }
            answered(outcome, asker);
            if (reply)
                reply(outcome);
        });
}

void CameraControl::sceneCameraAbsent(const QString& scene, const CameraFailure& failure,
                                      Asker asker) {
    printCameraFailure(failure);
    refusedScene_ = scene;
    status_ = Status::SceneCameraAbsent;
    statusCamera_.clear();
    emit changed();
    if (asker == Asker::Teacher)
        SceneCameraAbsentDialog(scene, QString::fromStdString(failure.absentCamera));
}

void CameraControl::moveBy(const QString& axis, int64_t steps, Answered done,
                           const CameraChoice& named) {
    const bool zoom = zoomAxis(axis);
    const int64_t pan = axis == QLatin1String("pan") ? steps : 0;
    const int64_t tilt = axis == QLatin1String("tilt") ? steps : 0;
    // A move the camera in use lacks is refused before it could count as a camera lost.
    if (named.empty() && !cameras_.offers(zoom ? Move::ZoomIn : Move::Left)) {
        CameraFailure lacking;
        lacking.cameraFound = true;
        return done(lacking);
    }
    auto absent = std::make_shared<std::optional<CameraFailure>>();
    worker_.post(
        [zoom, steps, pan, tilt, named, absent](bridge::CameraSession& camera) -> CameraOutcome {
            const CameraOutcome outcome =
                bridge::onNamedCamera(camera, named, [&](bridge::CameraSession& used) {
                    return zoom ? ZoomMove(used, steps) : MovePanTilt(used, pan, tilt);
                });
            if (!outcome && namedCameraAbsent(named, outcome.failure())) {
                *absent = outcome.failure();
                return Done{};
            }
            return outcome;
        },
        [this, absent, done = std::move(done)](const CameraOutcome& outcome) {
            if (*absent)
                return done(**absent);
            moved(outcome);
            answered(outcome, Asker::Remote);
            done(outcome);
        });
}

void CameraControl::readPosition(Asker asker,
                                 std::function<void(const CameraResult<ScenePosition>&)> done,
                                 const CameraChoice& named) {
    auto absent = std::make_shared<std::optional<CameraFailure>>();
    worker_.ask<ScenePosition>(
        [named, absent](bridge::CameraSession& camera) -> CameraResult<ScenePosition> {
            auto read = bridge::onNamedCamera(camera, named, readScenePosition);
            if (!read && namedCameraAbsent(named, read.failure())) {
                *absent = read.failure();
                return ScenePosition{};
            }
            return read;
        },
        [this, asker, absent, done = std::move(done)](const CameraResult<ScenePosition>& read) {
            if (*absent)
                return done(**absent);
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
    case Status::SceneCameraAbsent:
        return StatusKind::SceneCameraAbsent;
    case Status::Unknown:
        break;
    }
    return StatusKind::None;
}

QString CameraControl::statusScene() const {
    const StatusKind kind = statusKind();
    if (kind == StatusKind::SceneCameraAbsent)
        return refusedScene_;
    return kind == StatusKind::AtScene || kind == StatusKind::Moved ? lastScene_ : QString();
}

QString CameraControl::statusText() const {
    const QString text = cameraStatus();
    // With several cameras the line says which one it speaks of.
    if (cameras_.attached().size() < 2 || text.isEmpty())
        return text;
    const QString camera = statusCamera_.isEmpty() ? cameras_.inUseLabel() : statusCamera_;
    if (camera.isEmpty() || status_ == Status::SceneCameraAbsent)
        return text;
    //: %1 is a camera's name, %2 what the line says of it.
    return window(QT_TRANSLATE_NOOP("ContentView", "%1: %2")).arg(camera, text);
}

QString CameraControl::cameraStatus() const {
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
    case StatusKind::SceneCameraAbsent:
        return window(QT_TRANSLATE_NOOP("ContentView", "La cámara de «%1» no está conectada"))
            .arg(refusedScene_);
    case StatusKind::None:
        break;
    }
    return {};
}
