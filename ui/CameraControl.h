#pragma once

// The window's camera: the thread its requests go through, the on-air lock that stops them,
// the camera that went missing and is looked for again, and the status line that says what
// the camera last did. Every request of the window, its own or a remote one, goes through
// here; a failure of the teacher's own click shows the camera alert, one of a remote request
// only the status line.

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/CameraResult.h"
#include "remote/MoveDeadMan.h"
#include "scenes/ManualPreset.h"
#include "ui/CameraInUse.h"
#include "ui/CameraWorker.h"
#include "ui/SpeedSetting.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace usb {
class Host;
}

class CameraControl : public QObject {
    Q_OBJECT

public:
    // The camera is looked for on `host`. The lock is as the user left it.
    explicit CameraControl(usb::Host& host);
    // A continuous move still running is stopped before the camera thread ends.
    ~CameraControl() override;

    // Who asked for a request: a failure of the teacher's own shows the alert.
    enum class Asker { Teacher, Remote };
    using Answered = std::function<void(const CameraOutcome&)>;

    // The on-air lock: while set, nothing sends the camera anywhere. Kept in the user's
    // settings across starts.
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    // A movement button or menu move; nothing while locked, missing, lacking that move or a
    // move is on its way (a held button's repeats wait for it instead of queueing).
    void manualMove(Move move, MoveSize size, double scale = 1.0);
    // Whether a button or menu item of `move` can be used now.
    bool moveAvailable(Move move) const;

    // Continuous moves. The teacher's hold: `move` at the chosen speed until stopMoving();
    // `lacking` runs instead when the camera has no relative control for it (the caller then
    // repeats steps). Nothing while locked or missing.
    void startHold(Move move, std::function<void()> lacking);
    // A remote one at `speed` (−1 to 1), kept alive by the same request again within a
    // second; `notOffered` when the camera lacks the relative control.
    void moveContinuously(const QString& axis, double speed, Answered answered,
                          std::function<void()> notOffered);
    // Stops the continuous move at once, whoever started it (nothing is sent when none
    // runs); `answered` once the stop was sent.
    void stopMoving(Answered answered = {});
    // Only the teacher's hold (focus lost, a dialog): a remote move keeps its dead-man.
    void stopHold();
    bool moving() const { return moving_ != Mover::None; }
    bool movingRemotely() const { return moving_ == Mover::Remote; }
    // "Cámara > Velocidad", kept in the settings.
    MoveSpeed speed() const { return speed_; }
    void setSpeed(MoveSpeed speed);
    // A camera left moving by a program that was killed is stopped, once at start.
    void stopLeftMoving();
    // Sends the camera to a scene, unless locked or missing: a scene that records its camera
    // goes to that camera, whichever is in use, and is refused when it is not attached (an
    // alert for the teacher; the status line and the answer for a remote recall). The recall
    // that a remote request asked for through answerNextRecall() is answered when the camera
    // has.
    void recall(const ManualPreset& scene);
    // The next recall() is a remote one, answered through `answered`; whether it was not sent
    // (locked, missing, nothing chosen), answered then by the caller.
    void answerNextRecall(Answered answered) { nextRecall_ = std::move(answered); }
    bool takeUnsentRecall() { return bool(std::exchange(nextRecall_, {})); }
    // A remote move by `steps` on one axis ("pan", "tilt", "zoom"), of the camera in use or
    // the one `named`.
    void moveBy(const QString& axis, int64_t steps, Answered answered,
                const CameraChoice& named = {});
    // Where the camera points (the one in use, or the one `named`), after the requests on
    // their way.
    void readPosition(Asker asker, std::function<void(const CameraResult<ScenePosition>&)> done,
                      const CameraChoice& named = {});

    // The cameras attached and the one in use; choosing one keeps it in the settings.
    const CameraInUse& cameras() const { return cameras_; }
    void useCamera(const CameraIdentity& camera);
    // A look at the bus for cameras plugged or unplugged: a camera in use that left is
    // missing, the others stay usable (every two seconds once the camera thread runs).
    void followCameras();
    static constexpr int kFollowCamerasMs = 2000;
    // The camera is at a scene without a recall: it was just stored where the camera points.
    void atScene(const QString& name);
    // The scene the status line names was renamed: it names the new name.
    void sceneRenamed(const QString& from, const QString& to);

    // What the camera last did, for the line under the window's content, and which of its
    // kinds that line is (for panels that style it without reading the words).
    QString statusText() const;
    enum class StatusKind { None, Missing, Locked, Moving, AtScene, Moved, SceneCameraAbsent };
    StatusKind statusKind() const;
    // The scene the status line names, empty when it names none.
    QString statusScene() const;

    // From here on the requests leave the window's thread (the application calls it once
    // the start-up recall is done); until then they run where they are made.
    void startCameraThread();
    // A request is on its way to the camera: the window shows it is busy.
    bool cameraBusy() const { return worker_.busy(); }
    // The camera could not be reached (a knocked cable, none at start-up): the window stays,
    // with the moves, the recalls and the scene keys doing nothing, and looks for the camera
    // every two seconds; when it is back they work again, and the camera is not moved on the
    // way.
    bool cameraMissing() const { return cameraMissing_; }
    static constexpr int kLookForCameraMs = 2000;
    // Waits for the requests on their way and takes in what they sent back (tests).
    void settleCamera() { worker_.settle(); }

signals:
    void changed();
    void cameraBusyChanged(bool busy);

private:
    // After every request: a failure makes the camera missing, said once however many
    // requests were on the way.
    void answered(const CameraOutcome& outcome, Asker asker);
    // After a move: the status line says the camera moved, if it did.
    void moved(const CameraOutcome& outcome);
    void cameraFound();
    QString cameraStatus() const;
    void camerasSeen(const CameraWorker::Cameras& attached);
    // A request to a named camera (a scene's) that is not attached: refused, the camera in
    // use untouched and not missing.
    void sceneCameraAbsent(const QString& scene, const CameraFailure& failure, Asker asker);
    void startContinuous(SpeedAxis axis, double fraction, std::function<void(bool)> started);

    CameraWorker worker_;
    bool locked_ = false;
    bool moveInFlight_ = false;
    bool cameraMissing_ = false;
    QTimer lookForCamera_;
    QTimer followCameras_;
    CameraInUse cameras_;
    Answered nextRecall_;
    enum class Mover { None, Teacher, Remote };
    Mover moving_ = Mover::None;
    MoveSpeed speed_ = MoveSpeed::Normal;
    remote::MoveDeadMan deadMan_;
    // The scene the camera was last sent to, and whether it has been moved since.
    QString lastScene_;
    enum class Status { Unknown, AtScene, Moved, SceneCameraAbsent } status_ = Status::Unknown;
    QString refusedScene_;
    // The camera the status line names when it is not the one in use (a scene's own).
    QString statusCamera_;
};
