#pragma once

// The main window's state: which centre, classroom and scene are selected and which pickers
// and buttons are disabled, the selection cascade that keeps the three name lists of the
// scene store in step with the catalogue, and the editing actions of the "Añadir" and
// "Eliminar" buttons. No widgets: the view redraws from the fields and the lists on
// changed() and hands clicks and choices back here.

#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreNames.h"
#include "scenes/StoreResult.h"
#include "ui/CameraWorker.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>

namespace usb {
class Host;
}

class ContentView : public QObject {
    Q_OBJECT

public:
    // Loads the store's names and runs the cascade; when the first classroom of the first
    // centre holds scenes, its first scene is recalled on the camera. A classroom's file is
    // read when the classroom is first needed (the cascade selects it, an edit touches it).
    // The camera is looked for on `host`.
    explicit ContentView(usb::Host& host);

    // The selection by position in the three name lists.
    int64_t selectedGrupo() const { return selectedGrupo_; }
    int64_t selectedSubgrupo() const { return selectedSubgrupo_; }
    int64_t selectedEscena() const { return selectedEscena_; }
    bool ListaSubgrupoDisabled() const { return ListaSubgrupoDisabled_; }
    bool ListaEscenasDisabled() const { return ListaEscenasDisabled_; }
    bool buttonRemoveSubgrupoDisabled() const { return buttonRemoveSubgrupoDisabled_; }
    bool buttonAddEscenaDisabled() const { return buttonAddEscenaDisabled_; }
    bool buttonRemoveEscenaDisabled() const { return buttonRemoveEscenaDisabled_; }
    // The names the three pickers show, in picker order.
    const QStringList& centreNames() const { return ListaGrupos; }
    const QStringList& classroomNames() const { return ListaSubgrupos; }
    const QStringList& sceneNames() const { return ListaEscenas; }
    // The ungrouped centre, or no centre, is selected: there is no centre folder to rename.
    bool ungroupedCentreSelected() const;

    void actualizarGrupos();
    void actualizarSubgrupos();
    void actualizarEscenas();
    // Drives the camera to the selected scene.
    void PickerEscenaChanged();

    // What the user chose in a picker, by position.
    void grupoChosen(int64_t position);
    void subgrupoChosen(int64_t position);
    void escenaChosen(int64_t position);

    void anadirGrupo();
    void eliminarGrupo();
    void anadirSubgrupo();
    void eliminarSubgrupo();
    void anadirEscena();
    void eliminarEscena();

    // Scene upkeep. The selected scene: stored again with the camera's position (after one
    // confirmation), renamed, or moved one place up or down. The selected classroom or centre
    // renamed. None moves the camera; the selection stays on what was changed.
    void updateScene();
    void renameScene();
    void moveSceneUp();
    void moveSceneDown();
    void renameClassroom();
    void renameCentre();

    // Puts the last removal back as it was, from the store's trash, and shows what came back
    // (without moving the camera); whether there is one to put back.
    void undoRemoval();
    bool canUndo() const { return canUndo_; }

    // Reads the store afresh (after an import) and runs the cascade from the top.
    void reloadStore();
    // After a change to the store from outside (the tool, an import, another computer on the
    // same network home): reads it again and, when the catalogue differs, takes it, keeps the
    // selection by name where it still exists and never moves the camera. Whether anything
    // changed; the window's own writes change nothing.
    bool followStore();

    // Scene keys: the Nth scene of the selected classroom (1-based; nothing past the last),
    // and the next and previous scene, wrapping round. Each is a choice in the scene picker.
    void sceneKey(int number);
    void nextScene();
    void previousScene();

    // The on-air lock: while set, nothing here sends the camera anywhere; choices and scene
    // keys only select. Kept in the user's settings across starts.
    bool locked() const { return locked_; }
    void setLocked(bool locked);
    // A movement button or menu move; nothing while locked.
    void manualMove(Move move, MoveSize size);
    // The camera thread the window's requests go through, its controls kept between them.
    CameraWorker& camera() { return camera_; }
    // What the camera last did, for the line under the window's content.
    QString statusText() const;

    // From here on the camera requests leave the window's thread (the application calls it
    // once the start-up recall is done); until then they run where they are made.
    void startCameraThread() { camera_.startThread(); }
    // A request is on its way to the camera: the window shows it is busy.
    bool cameraBusy() const { return camera_.busy(); }
    // The camera could not be reached (a knocked cable, none at start-up): after the camera
    // alert (or, when a remote request found it, only the status line) the window stays,
    // with the moves, the recalls and the scene keys doing nothing, and looks for the camera
    // every two seconds; when it is back they work again, and the camera is not moved on the
    // way.
    bool cameraMissing() const { return cameraMissing_; }
    static constexpr int kLookForCameraMs = 2000;
    // Waits for the requests on their way and takes in what they sent back (tests).
    void settleCamera() { camera_.settle(); }

    // Requests from norq-camctl and room panels (remote/). Names are matched as the tool
    // matches them, in composed form; nothing changes when a name is not found. Each is
    // answered once, through `reply`, when the camera has answered: at once for a refusal,
    // later (on this thread) for what the camera had to do. A camera failure found by one of
    // them goes to the requester and the status line, never into an alert.
    enum class RemoteOutcome { Done, NoCentre, NoClassroom, NoScene, Locked, NotSaved, NoCamera };
    struct RemoteAnswer {
        RemoteOutcome outcome = RemoteOutcome::Done;
        CameraFailure failure; // why NoCamera
        QString reason;        // why NotSaved
    };
    using RemoteReply = std::function<void(const RemoteAnswer& answer)>;
    // Selects the named scene (the first of that name; an empty name: the classroom's first
    // scene) and, with `recall`, sends the camera there.
    void selectNamed(const QString& centre, const QString& classroom, const QString& scene,
                     bool recall, RemoteReply reply);
    // Recalls the scene at `index` of the selected classroom's list.
    void recallIndex(int64_t index, RemoteReply reply);
    // Moves one axis ("pan", "tilt", "zoom") by `steps` position units.
    void moveBy(const QString& axis, int64_t steps, RemoteReply reply);
    // Where the camera points.
    void readPosition(std::function<void(const CameraResult<ScenePosition>&)> reply);
    // Stores the camera's position as a new scene at the end of the named classroom, as the
    // tool's save does, or with `update` in the named scene (the first of that name), as its
    // update does; the selection and the camera stay.
    void storeNamed(const QString& centre, const QString& classroom, const QString& scene,
                    bool update, RemoteReply reply);

signals:
    // After every field change and every rebuild of a name list.
    void changed();
    void cameraBusyChanged(bool busy);

private:
    // The camera with its controls kept between clicks and recalls, on its own thread.
    CameraWorker camera_;
    // A manual move is on its way: a held button's repeats wait for it instead of queueing.
    bool moveInFlight_ = false;
    bool cameraMissing_ = false;
    QTimer lookForCamera_;
    // Who asked for a camera request: a failure of the teacher's own shows the alert, one of
    // a remote request only the status line.
    enum class Asker { Teacher, Remote };
    // After every camera request: a failure makes the camera missing, said once however many
    // requests were on the way.
    void cameraAnswered(const CameraOutcome& outcome, Asker asker);
    void cameraFound();
    // The reply of the remote recall the cascade is running for, handed to the recall it
    // sends; still set after the cascade when nothing was sent.
    std::function<void(const CameraOutcome&)> recallReply_;
    // Chooses the scene at `position` for a remote request, answered when the camera has.
    void recallChosen(int64_t position, RemoteReply reply);
    // Where a remote save or update goes, by the store's own names.
    struct StorePlace {
        QString centre, classroom;
        int64_t scene;
    };
    int64_t selectedGrupo_ = 0;
    int64_t selectedSubgrupo_ = 0;
    int64_t selectedEscena_ = 0;
    bool ListaSubgrupoDisabled_ = true;
    bool ListaEscenasDisabled_ = true;
    bool buttonRemoveSubgrupoDisabled_ = true;
    bool buttonAddEscenaDisabled_ = true;
    bool buttonRemoveEscenaDisabled_ = true;
    bool locked_ = false;
    bool canUndo_ = false;
    // The scene the camera was last sent to, and whether it has been moved by hand since.
    QString lastScene_;
    enum class CameraStatus { Unknown, AtScene, Moved } cameraStatus_ = CameraStatus::Unknown;
    // While set, the cascade selects scenes without sending the camera to them.
    bool recallHeld_ = false;
    // The store's lines of the last reading that followed the disk, and of classrooms read
    // since.
    mutable QSet<QString> followLines_;
    // The classrooms of the catalogue whose file has not been read yet. Every path to a
    // classroom's scenes goes through scenesOf(), which reads it first.
    mutable scenes::UnreadFiles unread_;

    // The cascade steps, selecting the entry named `select` (the first when there is none),
    // and for the scenes keeping position `keep` selected without sending the camera there.
    void rebuildGrupos(const QString& select);
    void rebuildSubgrupos(const QString& select);
    void rebuildEscenas(std::optional<int64_t> keep);
    // The camera is at a scene without a recall: it was just stored where the camera points.
    void cameraAtScene(const QString& name);
    // After a scene of `classroom` was stored where the camera points: selected when its
    // classroom still is, else the selection the teacher made meanwhile kept.
    void sceneStored(const QString& centre, const QString& classroom, int64_t position,
                     const QString& name);

    // The selected scene's centre, classroom and position, when a scene is selected.
    struct SceneAt {
        QString centre, classroom;
        int64_t position;
        QString name;
    };
    std::optional<SceneAt> selectedScene() const;
    void moveScene(int64_t by);
    // The informative texts of the removals' confirmations: what goes.
    QString whatGoesWithCentre() const;
    QString whatGoesWithClassroom() const;
    QString whatGoesWithScene() const;
    // After a folder or file of the store was renamed or put back: the names read afresh and
    // the selection kept by name, without moving the camera.
    void rereadNames(const QString& centre, const QString& classroom, int64_t scene,
                     const QString& sceneName);

    // The selection, or nothing when the selected position is not in its list.
    const QString* selectedCentreName() const;
    const QString* selectedClassroomName() const;
    const QList<ManualPreset>* selectedScenes() const;
    // The classroom's scenes, its file read first when it has not been yet; nothing when the
    // catalogue has no such classroom.
    const QList<ManualPreset>* scenesOf(const QString& centre, const QString& classroom) const;
    // Whether the store took the change; when the change no longer applied to what the disk
    // holds (its classroom or scene is gone), redraws from the disk and tells the user.
    bool storedOrShown(const scenes::StoreResult& result, const QString& what, const QString& name,
                       const QString& centre, const QString& classroom);
    // The redraw and the warning of a classroom just taken from the disk.
    void warnChangedOutside(const QString& centre, const QString& classroom);
    // Selects by name, as far as the names are still listed, without moving the camera.
    void reselect(const QString& centre, const QString& classroom, int64_t scene,
                  const QString& sceneName);
};
