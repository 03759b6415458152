#include "ui/CameraControl.h"

#include "bridge/ContinuousMoves.h"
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

CameraControl::CameraControl(usb::Host& host)
    : worker_(host), locked_(savedLock()), speed_(savedSpeed()),
      deadMan_(bridge::kKeepAliveMs, bridge::kLongestMoveMs, [this] { stopMoving(); }) {
    connect(&worker_, &CameraWorker::busyChanged, this, &CameraControl::cameraBusyChanged);
    lookForCamera_.setInterval(kLookForCameraMs);
    // Before anything else is sent: a camera a killed program left moving stops here.
    stopLeftMoving();
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        worker_.probe([this](bool present) {
            if (present)
                cameraFound();
        });
    });
}

CameraControl::~CameraControl() {
    if (moving())
        worker_.post([](bridge::CameraSession& camera) { return bridge::stopContinuous(camera); });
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
    // On air the camera stands still: a continuous move ends with the lock.
    if (locked)
        stopMoving();
    emit changed();
}

void CameraControl::manualMove(Move move, MoveSize size, double scale) {
    if (locked_ || cameraMissing_ || moveInFlight_ || moving())
        return;
    moveInFlight_ = true;
    worker_.post([move, size, scale](
                     bridge::CameraSession& camera) { return runMove(camera, move, size, scale); },
                 [this](const CameraOutcome& outcome) {
                     moveInFlight_ = false;
                     moved(outcome);
                     answered(outcome, Asker::Teacher);
                 });
}

namespace {

SpeedAxis axisOf(Move move) {
    switch (move) {
    case Move::Left:
    case Move::Right:
        return SpeedAxis::Pan;
    case Move::Up:
    case Move::Down:
        return SpeedAxis::Tilt;
    case Move::ZoomIn:
    case Move::ZoomOut:
        break;
    }
    return SpeedAxis::Zoom;
}

// Right, up and zoom in are the positive directions, as for the steps.
double directionOf(Move move) {
    return move == Move::Left || move == Move::Down || move == Move::ZoomOut ? -1.0 : 1.0;
}

} // namespace

void CameraControl::startContinuous(SpeedAxis axis, double fraction,
                                    std::function<void(bool)> started) {
    worker_.ask<bool>(
        [axis, fraction](bridge::CameraSession& camera) {
            return bridge::startContinuous(camera, axis, fraction);
        },
        [this, started = std::move(started)](const CameraResult<bool>& result) {
            started(result && *result);
        });
}

void CameraControl::startHold(Move move, std::function<void()> lacking) {
    if (locked_ || cameraMissing_ || moving_ == Mover::Remote)
        return;
    moving_ = Mover::Teacher;
    emit changed();
    startContinuous(axisOf(move), directionOf(move) * speedFractionOf(speed_),
                    [this, lacking = std::move(lacking)](bool started) {
                        // Released or stopped while the request was on its way: the stop
                        // queued after it has been sent.
                        if (started || moving_ != Mover::Teacher)
                            return;
                        moving_ = Mover::None;
                        emit changed();
                        if (lacking)
                            lacking();
                    });
}

void CameraControl::moveContinuously(const QString& axis, double speed, Answered done,
                                     std::function<void()> notOffered) {
    const auto named = bridge::speedAxisNamed(axis.toStdString());
    if (!named || locked_ || cameraMissing_ || moving_ == Mover::Teacher)
        return done(CameraFailure{true, {}});
    // The same request again while the move runs is its keep-alive.
    if (moving_ == Mover::Remote) {
        if (!deadMan_.requested())
            return done(CameraFailure{true, {}});
    } else {
        moving_ = Mover::Remote;
        deadMan_.requested();
        emit changed();
    }
    startContinuous(
        *named, speed,
        [this, done = std::move(done), notOffered = std::move(notOffered)](bool started) {
            if (started)
                return done(Done{});
            if (moving_ == Mover::Remote) {
                moving_ = Mover::None;
                deadMan_.ended();
                emit changed();
            }
            notOffered();
        });
}

void CameraControl::stopMoving(Answered done) {
    const bool wasMoving = moving();
    moving_ = Mover::None;
    deadMan_.ended();
    if (!wasMoving) {
        if (done)
            done(Done{});
        return;
    }
    // Even while missing: the stop is the one request that must always be tried.
    worker_.resume();
    worker_.post([](bridge::CameraSession& camera) { return bridge::stopContinuous(camera); },
                 [this, done = std::move(done)](const CameraOutcome& outcome) {
                     answered(outcome, Asker::Remote);
                     if (done)
                         done(outcome);
                 });
    status_ = Status::Moved;
    emit changed();
}

void CameraControl::stopHold() {
    if (moving_ == Mover::Teacher)
        stopMoving();
}

void CameraControl::setSpeed(MoveSpeed speed) {
    if (speed == speed_)
        return;
    speed_ = speed;
    saveSpeed(speed);
    emit changed();
}

void CameraControl::stopLeftMoving() {
    worker_.post([](bridge::CameraSession& camera) -> CameraOutcome {
        // A camera that cannot be read now is found by the first request that needs it.
        bridge::stopIfLeftMoving(camera);
        return Done{};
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

QString CameraControl::statusText() const {
    if (cameraMissing_)
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara no detectada"));
    if (locked_)
        return window(QT_TRANSLATE_NOOP("ContentView", "Movimientos bloqueados"));
    if (moving())
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara en movimiento"));
    switch (status_) {
    case Status::AtScene:
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara en «%1»")).arg(lastScene_);
    case Status::Moved:
        return lastScene_.isEmpty()
                   ? window(QT_TRANSLATE_NOOP("ContentView", "Cámara movida"))
                   : window(QT_TRANSLATE_NOOP("ContentView", "Cámara movida desde «%1»"))
                         .arg(lastScene_);
    case Status::Unknown:
        break;
    }
    return {};
}
