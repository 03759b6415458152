#pragma once

// What norq-camctl and room panels ask of the window (remote/): the same selections, moves
// and stores as its pickers and buttons, so the pickers, the status line and the lock
// follow. Names are matched in composed form; nothing changes when a name is not found. Each
// request is answered once, through its reply, when the camera has answered: at once for a
// refusal, later (on this thread) for what the camera had to do. A camera failure found by
// one of them goes to the requester and the status line, never into an alert.

#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/CameraResult.h"

#include <QString>

#include <cstdint>
#include <functional>

class CameraControl;
class SelectionModel;

class RemoteRequests {
public:
    RemoteRequests(SelectionModel& selection, CameraControl& camera);

    enum class Outcome {
        Done,
        NoCentre,
        NoClassroom,
        NoScene,
        Locked,
        NotSaved,
        NoCamera,
        NotOffered, // the camera lacks the relative control a continuous move needs
        Busy,       // the teacher holds a move in the window
    };
    struct Answer {
        Outcome outcome = Outcome::Done;
        CameraFailure failure; // why NoCamera
        QString reason;        // why NotSaved
    };
    using Reply = std::function<void(const Answer& answer)>;

    // Selects the named scene (the first of that name; an empty name: the classroom's first
    // scene) and, with `recall`, sends the camera there.
    void selectNamed(const QString& centre, const QString& classroom, const QString& scene,
                     bool recall, Reply reply);
    // Recalls the scene at `index` of the selected classroom's list.
    void recallIndex(int64_t index, Reply reply);
    // Moves one axis ("pan", "tilt", "zoom") by `steps` position units; of the camera in use,
    // or of the one whose serial number or port is `camera`.
    void moveBy(const QString& axis, int64_t steps, Reply reply, const QString& camera = {});
    // Moves one axis continuously at `speed` (−1 to 1), as long as the request comes again
    // within a second (at most 30 s in one go); stop() ends it at once.
    void moveContinuously(const QString& axis, double speed, Reply reply);
    void stop(Reply reply);
    // Where the camera points (the one in use, or the one `camera` names).
    void readPosition(std::function<void(const CameraResult<ScenePosition>&)> reply,
                      const QString& camera = {});
    // Stores the camera's position as a new scene at the end of the named classroom, as the
    // tool's save does, or with `update` in the named scene (the first of that name), as its
    // update does; the selection and the camera stay.
    void storeNamed(const QString& centre, const QString& classroom, const QString& scene,
                    bool update, Reply reply);

private:
    // The camera a request names by serial number or port; empty: the camera in use.
    CameraChoice cameraNamed(const QString& camera) const;
    // Chooses the scene at `position` of the selected classroom and answers when the camera
    // has gone there.
    void recallChosen(int64_t position, Reply reply);

    SelectionModel& selection_;
    CameraControl& camera_;
};
