// The "Añadir" and "Eliminar" actions of the three picker rows.

#include "ui/ContentView.h"

#include "scenes/ConsoleLine.h"
#include "scenes/SceneCapture.h"
#include "scenes/StoreEditing.h"
#include "scenes/SystemErrorText.h"
#include "ui/Dialogs.h"
#include "ui/EditingSteps.h"

// Splits the two ways a change can fail: a store changed from outside gets its own warning and a
// reload, and any other result goes to stored(). Callers go on to refresh their lists only on
// true.
bool ContentView::storedOrShown(const scenes::StoreResult& result, const QString& what,
                                const QString& name, const QString& centre,
                                const QString& classroom) {
    if (result.changedOutside) {
        warnChangedOutside(centre, classroom);
        return false;
    }
    return stored(result, what, name);
}

// Two equal answers mean the classroom's presence did not change. Listed but gone from Gruposss
// gives true against false, so the classroom list is reloaded; true against true reloads the
// scenes alone.
void ContentView::warnChangedOutside(const QString& centre, const QString& classroom) {
    // A classroom that came or went changes the classroom list; otherwise only its scenes.
    if (ListaSubgrupos.contains(classroom) == Gruposss.value(centre).contains(classroom))
        actualizarEscenas();
    else
        actualizarSubgrupos();
    // Shown after the reload, because the text says that the current scenes have been loaded.
    showWarning(tr("El aula o espacio «%1» se ha modificado fuera de la aplicación").arg(classroom),
                tr("Se han cargado sus escenas actuales. Repita la operación."));
}

// A name that is already a centre ends here without a message and without touching the store.
void ContentView::anadirGrupo() {
    const auto name = askName(tr("Introduzca el nombre del centro"), true);
    if (!name || Gruposss.contains(*name))
        return;
    // The new centre is selected, not the first: the user sees what was added.
    if (stored(scenes::addCentre(Gruposss, *name),
               QT_TRANSLATE_NOOP("ContentView", "No se pudo crear el centro «%1»"), *name))
        rebuildGrupos(*name);
}

void ContentView::eliminarGrupo() {
    if (!askConfirmDialog(tr("¿Seguro que desea eliminar el centro?"), whatGoesWithCentre()))
        return;
    const QString* selected = selectedCentreName();
    // UngroupedCentre is never removed from here, even after a yes to the question.
    if (!selected || *selected == UngroupedCentre)
        return;
    // A copy, because the name is needed again after the removal, when what the pointer leads to
    // may have changed.
    const QString centre = *selected;
    if (!stored(scenes::removeCentre(Gruposss, centre),
                QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar el centro «%1»"), centre))
        return;
    unread_.remove(centre); // a centre of that name added later starts empty
    // Set before the lists are refreshed, so that whatever the refresh redraws already finds it
    // true.
    canUndo_ = true;
    actualizarGrupos();
}

void ContentView::anadirSubgrupo() {
    const auto name = askName(tr("Introduzca el nombre del aula o espacio"), true);
    const QString* centre = selectedCentreName();
    if (!name || !centre || Gruposss.value(*centre).contains(*name))
        return;
    // Copied before the store changes, for the same reason as in eliminarGrupo(). The new
    // classroom's name is passed twice below: once for the failure message, once as the classroom
    // to look for if the store changed outside.
    const QString centreName = *centre;
    if (storedOrShown(scenes::addClassroom(Gruposss, centreName, *name),
                      QT_TRANSLATE_NOOP("ContentView", "No se pudo guardar el aula o espacio «%1»"),
                      *name, centreName, *name))
        rebuildSubgrupos(*name);
}

void ContentView::eliminarSubgrupo() {
    if (!askConfirmDialog(tr("¿Seguro que desea eliminar el aula o espacio?"),
                          whatGoesWithClassroom()))
        return;
    const QString* classroom = selectedClassroomName();
    if (!classroom)
        return;
    // The centre's pointer is used untested: this relies on a classroom being selected only within
    // a selected centre.
    const QString centre = *selectedCentreName();
    const QString name = *classroom;
    if (stored(scenes::removeClassroom(Gruposss, centre, name),
               QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar el aula o espacio «%1»"),
               name)) {
        canUndo_ = true;
        actualizarSubgrupos();
    }
}

void ContentView::anadirEscena() {
    const auto name = askName(tr("Introduzca el nombre de la escena"), false);
    const QString* classroom = selectedClassroomName();
    if (!name || !classroom || cameraMissing_)
        return;
    // Centre and classroom are fixed now and travel with the request by value, since the selection
    // may be another by the time the camera answers.
    const QString centre = *selectedCentreName();
    const QString classroomName = *classroom;
    // The position is read after the moves on their way, while the window goes on; scenes
    // stored from outside meanwhile stay, and the new one goes after them.
    camera_.ask<ScenePosition>(readScenePosition, [this, centre, classroomName, name = *name](
                                                      const CameraResult<ScenePosition>& read) {
        // Reported first, for success and failure alike. The test of read then comes before
        // storedOrShown(), so *read is reached only when there is a position.
        cameraAnswered(outcomeOf(read), Asker::Teacher);
        if (!read ||
            !storedOrShown(scenes::addScene(Gruposss, centre, classroomName, sceneAt(name, *read)),
                           QT_TRANSLATE_NOOP("ContentView", "No se pudo guardar la escena «%1»"),
                           name, centre, classroomName))
            return;
        // The index is taken from the list as it is after storing: with three scenes before, the
        // size is now 4 and the new scene is at 3.
        sceneStored(centre, classroomName, Gruposss.value(centre).value(classroomName).size() - 1,
                    name);
    });
}

void ContentView::sceneStored(const QString& centre, const QString& classroom, int64_t position,
                              const QString& name) {
    // Either pointer is null when nothing is selected; that counts as having chosen elsewhere, and
    // reselect() then gets empty names.
    const QString* selectedCentre = selectedCentreName();
    const QString* selectedClassroom = selectedClassroomName();
    if (!selectedCentre || !selectedClassroom || *selectedCentre != centre ||
        *selectedClassroom != classroom) {
        // The teacher chose elsewhere while the camera answered: that choice stays.
        reselect(selectedCentre ? *selectedCentre : QString(),
                 selectedClassroom ? *selectedClassroom : QString(), selectedEscena_,
                 ListaEscenas.value(selectedEscena_));
        return;
    }
    // The stored scene is selected where the camera already points.
    rebuildEscenas(position);
    // Only the status line is set; no recall is asked for here, as the position was just read from
    // the camera.
    cameraAtScene(name);
}

void ContentView::eliminarEscena() {
    if (!askConfirmDialog(tr("¿Seguro que desea eliminar la escena?"), whatGoesWithScene()))
        return;
    const QList<ManualPreset>* scenes = selectedScenes();
    // The index is tested against the current list before it is used to read the name.
    if (!scenes || selectedEscena_ < 0 || selectedEscena_ >= scenes->size())
        return;
    const QString centre = *selectedCentreName();
    const QString classroom = *selectedClassroomName();
    // Copied before the removal, after which the list may no longer hold it. The name serves the
    // message alone; the scene is removed by its index, so two scenes of one name are not
    // confused.
    const QString name = (*scenes)[selectedEscena_].Name;
    if (storedOrShown(scenes::removeScene(Gruposss, centre, classroom, selectedEscena_),
                      QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar la escena «%1»"), name,
                      centre, classroom)) {
        canUndo_ = true;
        actualizarEscenas();
    }
}
