/*
 * Turns the wishes of the window and of remote callers into jobs for worker_, and keeps the state
 * the window shows: the lock, the missing flag, who is moving and the last status. A job runs on
 * the camera session and its answer comes back to a lambda here, where moved() records a success
 * and answered() turns a failure into a missing camera. Two timers feed camerasSeen(): one follows
 * the list of cameras, the other searches while the camera is missing. Before startCameraThread()
 * a job runs and is answered inside the call that posts it, so state is set before posting.
 */
#include "ui/CameraControl.h"

#include "bridge/ContinuousMoves.h"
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
    // An empty `named` means the camera in use, whose absence is a real loss and has to stay a
    // failure.
    return !named.empty() && !failure.cameraFound;
}

// Runs `request` on the camera `named` (the one in use when empty). A named camera that is
// not attached is no failure of the camera in use: it goes to `absent`, and the worker sees a
// success, so the requests after this one still go out.
template <typename Request>
auto onNamedOrAbsent(bridge::CameraSession& camera, const CameraChoice& named,
                     std::optional<CameraFailure>& absent, Request request) {
    auto result = bridge::onNamedCamera(camera, named, request);
    using Result = decltype(result);
    if (!result && namedCameraAbsent(named, result.failure())) {
        absent = result.failure();
        // The value is only a default one, so callers look at `absent` before they use the result.
        return Result(typename Result::value_type{});
    }
    return result;
}

bool zoomAxis(const QString& axis) {
    return axis == QLatin1String("zoom");
}

} // namespace

CameraControl::CameraControl(usb::Host& host)
    : worker_(host), locked_(savedLock()), speed_(savedSpeed()),
      deadMan_(bridge::kKeepAliveMs, bridge::kLongestMoveMs, [this] { stopMoving(); }) {
    connect(&worker_, &CameraWorker::busyChanged, this, &CameraControl::cameraBusyChanged);
    // Comes before stopLeftMoving() below, so that the first request already goes by the saved
    // choice.
    worker_.setChoice(cameras_.choice());
    // No thread runs yet, so the list is filled in before the next line. It goes straight to
    // setAttached(): an empty list at start does not mark the camera missing, the first request
    // that fails does.
    worker_.probe(
        [this](const CameraWorker::Cameras& attached) { cameras_.setAttached(attached); });
    lookForCamera_.setInterval(kLookForCameraMs);
    // Before anything else is sent: a camera a killed program left moving stops here.
    stopLeftMoving();
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        worker_.probe([this](const CameraWorker::Cameras& attached) { camerasSeen(attached); });
    });
    followCameras_.setInterval(kFollowCamerasMs);
    connect(&followCameras_, &QTimer::timeout, this, &CameraControl::followCameras);
}

void CameraControl::startCameraThread() {
    worker_.startThread();
    // Started only now, so that the regular looks at the bus run on the camera thread and do not
    // hold up the window.
    followCameras_.start();
}

void CameraControl::followCameras() {
    worker_.watch([this](const CameraWorker::Cameras& attached) { camerasSeen(attached); });
}

void CameraControl::camerasSeen(const CameraWorker::Cameras& attached) {
    // The new list goes in first, because inUse() below is worked out from it.
    const bool changedList = cameras_.setAttached(attached);
    // Checked before the unchanged list returns: a camera that failed a request without leaving
    // the bus gives the same list again, and would otherwise stay missing.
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
    // The line goes back to naming the camera in use, no longer one that a scene recorded.
    statusCamera_.clear();
    // Choosing an attached camera while the old one is missing ends the search at once.
    // cameraFound() emits changed() itself.
    if (cameraMissing_ && cameras_.inUse())
        return cameraFound();
    emit changed();
}

bool CameraControl::moveAvailable(Move move) const {
    return !locked_ && !cameraMissing_ && cameras_.offers(move);
}

CameraControl::~CameraControl() {
    // No answer is asked for, as this object is going away. The worker is destroyed after this
    // body, and its destructor waits for the jobs already queued, this stop among them.
    if (moving())
        worker_.post([](bridge::CameraSession& camera) { return bridge::stopContinuous(camera); });
}

void CameraControl::answered(const CameraOutcome& outcome, Asker asker) {
    if (outcome || cameraMissing_)
        return;
    // Set ahead of the signal and the alert, so that further failures coming in meanwhile return
    // above and raise no second alert.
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
    // After a failure the worker refuses jobs without running them; without this call the requests
    // would go on failing with the camera back.
    worker_.resume();
    emit changed();
}

void CameraControl::setLocked(bool locked) {
    if (locked == locked_)
        return;
    // Set before stopMoving(), whose changed() could otherwise lead a listener to start a new move
    // that the lock should refuse.
    locked_ = locked;
    saveLock(locked);
    // On air the camera stands still: a continuous move ends with the lock.
    if (locked)
        stopMoving();
    emit changed();
}

void CameraControl::manualMove(Move move, MoveSize size, double scale) {
    if (!moveAvailable(move) || moveInFlight_ || moving())
        return;
    // Set before post(), which without a thread answers before it returns: set afterwards, the
    // flag would never be cleared and later button moves would be ignored.
    moveInFlight_ = true;
    worker_.post([move, size, scale](
                     bridge::CameraSession& camera) { return runMove(camera, move, size, scale); },
                 [this](const CameraOutcome& outcome) {
                     // Cleared on failure too, since the worker answers either way. Of the next
                     // two calls only one acts: moved() ignores a failure, answered() a success.
                     moveInFlight_ = false;
                     moved(outcome);
                     answered(outcome, Asker::Teacher);
                 });
}

namespace {

// Both zoom moves leave the switch and take the return at the end, so that the function has a
// value on every path.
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
    // `started` gets false both for a request that failed and for one that came back false.
    // Neither goes through answered(), so a start does not mark the camera missing.
    worker_.ask<bool>(
        [axis, fraction](bridge::CameraSession& camera) {
            return bridge::startContinuous(camera, axis, fraction);
        },
        [started = std::move(started)](const CameraResult<bool>& result) {
            started(result && *result);
        });
}

void CameraControl::startHold(Move move, std::function<void()> lacking) {
    if (locked_ || cameraMissing_ || moving_ == Mover::Remote)
        return;
    // Set before the request goes, so that a release while it is on its way finds a move to stop
    // and queues the stop behind it.
    moving_ = Mover::Teacher;
    emit changed();
    // The sign carries the direction: with a speed fraction of 0.5, Move::Left asks for -0.5 on
    // the pan axis and Move::Right for 0.5.
    startContinuous(axisOf(move), directionOf(move) * speedFractionOf(speed_),
                    [this, lacking = std::move(lacking)](bool started) {
                        // Released or stopped while the request was on its way: the stop
                        // queued after it has been sent.
                        if (started || moving_ != Mover::Teacher)
                            return;
                        // Reset before `lacking` runs: the steps the caller then repeats go
                        // through manualMove(), which does nothing while moving() is true.
                        moving_ = Mover::None;
                        emit changed();
                        if (lacking)
                            lacking();
                    });
}

void CameraControl::moveContinuously(const QString& axis, double speed, Answered done,
                                     std::function<void()> notOffered) {
    // An unknown axis, the lock, a missing camera or the teacher's own hold refuse the request
    // here. It never reaches the worker, so the refusal cannot count as a camera lost.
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
    // A keep-alive is sent to the camera as well, with its own axis and speed, so a repeated
    // request can also change the running move.
    startContinuous(
        *named, speed,
        [this, done = std::move(done), notOffered = std::move(notOffered)](bool started) {
            if (started)
                return done(Done{});
            // The move may have been stopped, or a hold begun, while the request was on its way;
            // that newer state is left alone.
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
    // Cleared before the stop is posted, so that a start still waiting for its answer sees it was
    // overtaken, and a second stopMoving() sends nothing.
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
                     // Asker::Remote even after the teacher's hold: a stop that fails shows on the
                     // status line without an alert.
                     answered(outcome, Asker::Remote);
                     if (done)
                         done(outcome);
                 });
    // Continuous moves do not pass through moved(), so the status changes here, without waiting
    // for the answer to the stop.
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
    // A hold already running keeps its speed, as startHold() reads this only when it begins.
    speed_ = speed;
    saveSpeed(speed);
    emit changed();
}

void CameraControl::stopLeftMoving() {
    worker_.post([](bridge::CameraSession& camera) -> CameraOutcome {
        // A camera that cannot be read now is found by the first request that needs it.
        bridge::stopIfLeftMoving(camera);
        // A failure returned here would make the worker refuse the jobs after it, with nobody
        // told, since this job has no answer callback.
        return Done{};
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
    // Returns with nextRecall_ untouched, which is how takeUnsentRecall() tells the caller that
    // the answer is still owed.
    if (locked_ || cameraMissing_)
        return;
    const ScenePosition position{scene.Pan, scene.Tilt, scene.Zoom};
    const CameraChoice own = cameraOfScene(scene);
    // Kept for a refusal: with the camera at scene A and a recall of B whose camera is absent,
    // lastScene_ goes back to A while refusedScene_ becomes B.
    const auto before = std::pair(lastScene_, status_);
    // Said before the request goes: before the thread starts, it is answered within post().
    lastScene_ = scene.Name;
    status_ = Status::AtScene;
    const auto at = chosenIndex(cameras_.attached(), own, true);
    statusCamera_ = own.empty() || !at ? QString() : cameras_.label(cameras_.attached()[*at]);
    emit changed();
    // Written by the job and read by its answer, which runs after it, so the two share it without
    // a lock.
    auto absent = std::make_shared<std::optional<CameraFailure>>();
    worker_.post(
        [position, own, absent](bridge::CameraSession& camera) {
            return onNamedOrAbsent(camera, own, *absent, [&position](bridge::CameraSession& named) {
                return recallPosition(named, position);
            });
        },
        [this, absent, name = scene.Name, before,
         reply = std::exchange(nextRecall_, {})](const CameraOutcome& outcome) {
            // The reply was taken out of nextRecall_ when the job was posted, so it serves this
            // recall alone; having one is what marks the recall as remote.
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
    // Kept apart from lastScene_, so that a later move still names the scene the camera really
    // came from.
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
    // One axis gets the steps and the other stays at 0: "tilt" with 3 steps gives pan 0, tilt 3.
    const int64_t pan = axis == QLatin1String("pan") ? steps : 0;
    const int64_t tilt = axis == QLatin1String("tilt") ? steps : 0;
    // A move the camera in use lacks is refused before it could count as a camera lost.
    if (named.empty() && !cameras_.offers(zoom ? Move::ZoomIn : Move::Left)) {
        // Marked as found, since the camera is there and only lacks the move. A `named` camera
        // skips this test because offers() speaks of the one in use.
        CameraFailure lacking;
        lacking.cameraFound = true;
        return done(lacking);
    }
    auto absent = std::make_shared<std::optional<CameraFailure>>();
    worker_.post(
        [zoom, steps, pan, tilt, named, absent](bridge::CameraSession& camera) {
            return onNamedOrAbsent(camera, named, *absent, [&](bridge::CameraSession& used) {
                return zoom ? ZoomMove(used, steps) : MovePanTilt(used, pan, tilt);
            });
        },
        [this, absent, done = std::move(done)](const CameraOutcome& outcome) {
            if (*absent)
                return done(**absent);
            // State first, reply last, so that whoever is answered already sees the new status.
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
        [named, absent](bridge::CameraSession& camera) {
            return onNamedOrAbsent(camera, named, *absent, readScenePosition);
        },
        [this, asker, absent, done = std::move(done)](const CameraResult<ScenePosition>& read) {
            if (*absent)
                return done(**absent);
            // A read that fails marks the camera missing like any request; one that succeeds
            // leaves the status line as it was.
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

// The order is the priority: missing hides locked, locked hides moving, and all three hide the
// last status. status_ itself is kept, so a camera standing at a scene shows Locked while locked
// and AtScene again afterwards.
CameraControl::StatusKind CameraControl::statusKind() const {
    if (cameraMissing_)
        return StatusKind::Missing;
    if (locked_)
        return StatusKind::Locked;
    if (moving())
        return StatusKind::Moving;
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
    // Can be empty for Moved too, when the camera was moved before any scene was recalled.
    return kind == StatusKind::AtScene || kind == StatusKind::Moved ? lastScene_ : QString();
}

QString CameraControl::statusText() const {
    const QString text = cameraStatus();
    // With several cameras the line says which one it speaks of.
    if (cameras_.attached().size() < 2 || text.isEmpty())
        return text;
    // With two cameras attached and a scene that records the one labelled B, the line reads "B: "
    // and then the scene's text. Without a recorded camera it is the one in use, whose label
    // outlasts its unplugging.
    const QString camera = statusCamera_.isEmpty() ? cameras_.inUseLabel() : statusCamera_;
    if (camera.isEmpty() || status_ == Status::SceneCameraAbsent)
        return text;
    //: %1 is a camera's name, %2 what the line says of it.
    return window(QT_TRANSLATE_NOOP("ContentView", "%1: %2")).arg(camera, text);
}

QString CameraControl::cameraStatus() const {
    // QT_TRANSLATE_NOOP marks each literal for the translation tools, which cannot see through
    // window(); the lookup itself happens on each call.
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
    case StatusKind::Moving:
        return window(QT_TRANSLATE_NOOP("ContentView", "Cámara en movimiento"));
    case StatusKind::None:
        break;
    }
    // statusText() passes an empty text on without putting a camera's name before it.
    return {};
}
