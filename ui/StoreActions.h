#pragma once

// The window's changes to the store: the "Añadir" and "Eliminar" buttons of the three rows,
// the scene upkeep (update to where the camera points, rename, move up and down, rename a
// classroom or a centre) and the undo of the last removal. Each asks what it must, applies
// its change to the store as the disk holds it now, tells the user when the store did not
// take it, and leaves the selection on what was changed; only adding and updating a scene
// read the camera, and none sends it anywhere.

#include "scenes/StoreResult.h"

#include <QObject>
#include <QString>

#include <cstdint>

class CameraControl;
class SelectionModel;

class StoreActions : public QObject {
    Q_OBJECT

public:
    StoreActions(SelectionModel& selection, CameraControl& camera);

    void anadirGrupo();
    void eliminarGrupo();
    void anadirSubgrupo();
    void eliminarSubgrupo();
    // Stores where the camera points (read after the moves on their way, while the window
    // goes on) as a new scene at the end of the selected classroom.
    void anadirEscena();
    void eliminarEscena();

    // The selected scene stored again with the camera's position (after one confirmation),
    // renamed, or moved one place up or down; the selected classroom or centre renamed.
    void updateScene();
    void renameScene();
    void moveSceneUp();
    void moveSceneDown();
    void renameClassroom();
    void renameCentre();

    // Puts the last removal back as it was, from the store's trash, and shows what came back;
    // whether there is one to put back.
    void undoRemoval();
    bool canUndo() const { return canUndo_; }

signals:
    void changed();

private:
    // Whether the store took the change; when the change no longer applied to what the disk
    // holds (its classroom or scene is gone), redraws from the disk and tells the user.
    bool storedOrShown(const scenes::StoreResult& result, const QString& what, const QString& name,
                       const QString& centre, const QString& classroom);
    // After a scene of `classroom` was stored where the camera points: selected when its
    // classroom still is, else the selection the teacher made meanwhile kept.
    void sceneStored(const QString& centre, const QString& classroom, int64_t position,
                     const QString& name);
    void moveScene(int64_t by);
    void removed();

    SelectionModel& selection_;
    CameraControl& camera_;
    bool canUndo_ = false;
};
