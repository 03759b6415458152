// Scene upkeep: updating, renaming and moving a scene, renaming a classroom or a centre.
// Like the editing actions, each applies its change to the classroom as the disk holds it.

#include "ui/ContentView.h"

#include "scenes/SceneCapture.h"
#include "scenes/StoreNames.h"
#include "scenes/StoreUpkeep.h"
#include "ui/Dialogs.h"
#include "ui/EditingSteps.h"

// No selected centre counts as ungrouped too; renameCentre relies on this to dereference
// selectedCentreName() without a check of its own.
bool ContentView::ungroupedCentreSelected() const {
    const QString* centre = selectedCentreName();
    return !centre || *centre == UngroupedCentre;
}

auto ContentView::selectedScene() const -> std::optional<SceneAt> {
    const QList<ManualPreset>* scenes = selectedScenes();
    if (ListaEscenasDisabled_ || !scenes || selectedEscena_ < 0 ||
        selectedEscena_ >= scenes->size())
        return std::nullopt;
    // The centre and classroom are dereferenced unchecked: this needs selectedScenes() to be null
    // whenever either of them is not selected.
    return SceneAt{*selectedCentreName(), *selectedClassroomName(), selectedEscena_,
                   (*scenes)[selectedEscena_].Name};
}

void ContentView::updateScene() {
    const auto at = selectedScene();
    if (!at ||
        !askConfirmDialog(
            tr("¿Seguro que desea actualizar la escena «%1» con la posición actual?").arg(at->name),
            {}))
        return;
    // Looked at after the question, so that it tells the camera's state once the user has
    // answered.
    if (cameraMissing_)
        return;
    // Read on the camera thread after the moves on their way, while the window goes on;
    // stored here.
    camera_.ask<ScenePosition>(readScenePosition, [this, at = *at](
                                                      const CameraResult<ScenePosition>& read) {
        // Every outcome is reported, a failed read included. The && chain then goes on only while
        // each step succeeds: without a position nothing is written, and without a write
        // sceneStored is not called. The scene is the one captured when the question was asked,
        // whatever is selected by now.
        cameraAnswered(outcomeOf(read), Asker::Teacher);
        if (read &&
            storedOrShown(updateToPosition(Gruposss, at.centre, at.classroom, at.position, *read),
                          tr("No se pudo actualizar la escena «%1»"), at.name, at.centre,
                          at.classroom))
            sceneStored(at.centre, at.classroom, at.position, at.name);
    });
}

void ContentView::renameScene() {
    const auto at = selectedScene();
    if (!at)
        return;
    // A scene's name does not become a folder name, hence false: the folder rules on «/» and «.»
    // are not applied to it.
    const auto name = askName(tr("Introduzca el nuevo nombre de la escena"), false, at->name);
    if (!name || *name == at->name)
        return;
    if (storedOrShown(scenes::renameScene(Gruposss, at->centre, at->classroom, at->position, *name),
                      tr("No se pudo renombrar la escena «%1»"), at->name, at->centre,
                      at->classroom))
        rebuildEscenas(at->position);
}

void ContentView::moveSceneUp() {
    moveScene(-1);
}

void ContentView::moveSceneDown() {
    moveScene(+1);
}

// The ends do not wrap round, unlike nextScene and previousScene. With three scenes, moving
// position 2 by +1 gives 3 and is refused, as is moving position 0 by -1.
void ContentView::moveScene(int64_t by) {
    const auto at = selectedScene();
    if (!at || at->position + by < 0 || at->position + by >= ListaEscenas.size())
        return;
    if (storedOrShown(
            scenes::moveScene(Gruposss, at->centre, at->classroom, at->position, at->position + by),
            tr("No se pudo mover la escena «%1»"), at->name, at->centre, at->classroom))
        rebuildEscenas(at->position + by);
}

void ContentView::renameClassroom() {
    const QString* selected = selectedClassroomName();
    if (ListaSubgrupoDisabled_ || !selected)
        return;
    // Both names are copied before the dialog opens, because the messages and the reselection
    // below still need the old ones after the catalogue has changed.
    const QString centre = *selectedCentreName();
    const QString classroom = *selected;
    const auto name = askName(tr("Introduzca el nuevo nombre del aula o espacio"), true, classroom);
    if (!name || *name == classroom)
        return;
    const scenes::StoreResult result = scenes::renameClassroom(Gruposss, centre, classroom, *name);
    // A name already there gets a warning of its own and ends here; stored() reports the other
    // failures with the store's reason.
    if (!result && result.code == std::errc::file_exists) {
        showWarning(tr("Ya existe un aula o espacio «%1»").arg(*name));
        return;
    }
    if (stored(result, tr("No se pudo renombrar el aula o espacio «%1»"), classroom))
        rereadNames(centre, *name, selectedEscena_, ListaEscenas.value(selectedEscena_));
}

void ContentView::renameCentre() {
    if (ungroupedCentreSelected())
        return;
    const QString centre = *selectedCentreName();
    const auto name = askName(tr("Introduzca el nuevo nombre del centro"), true, centre);
    if (!name || *name == centre)
        return;
    const scenes::StoreResult result = scenes::renameCentre(Gruposss, centre, *name);
    if (!result && result.code == std::errc::file_exists) {
        showWarning(tr("Ya existe un centro «%1»").arg(*name));
        return;
    }
    // The classroom and scene keep their names when the centre changes, so they are looked up
    // again under the new centre. With nothing selected, value() yields an empty name.
    if (stored(result, tr("No se pudo renombrar el centro «%1»"), centre))
        rereadNames(*name, ListaSubgrupos.value(selectedSubgrupo_), selectedEscena_,
                    ListaEscenas.value(selectedEscena_));
}

void ContentView::rereadNames(const QString& centre, const QString& classroom, int64_t scene,
                              const QString& sceneName) {
    // Files not read yet are known by their old paths: the names are taken afresh.
    Gruposss = scenes::catalogueOfNames(unread_);
    // The whole catalogue has just been replaced, so nothing that pointed into the old one may be
    // used from here on. The names come in by reference: pass copies, not strings that live inside
    // Gruposss.
    reselect(centre, classroom, scene, sceneName);
}
