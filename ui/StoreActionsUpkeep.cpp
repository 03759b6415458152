// Scene upkeep: updating, renaming and moving a scene, renaming a classroom or a centre.
// Like the editing actions, each applies its change to the classroom as the disk holds it.

#include "ui/StoreActions.h"

#include "scenes/SceneCapture.h"
#include "scenes/StoreUpkeep.h"
#include "ui/CameraControl.h"
#include "ui/Dialogs.h"
#include "ui/EditingSteps.h"
#include "ui/SelectionModel.h"

#include <QCoreApplication>

namespace {

// Looks the text up in the "ContentView" context, the one the QT_TRANSLATE_NOOP markers in this
// file name; if the two differed, the lookup would miss and the source text would be shown
// untranslated.
QString window(const char* text) {
    return QCoreApplication::translate("ContentView", text);
}

} // namespace

// Works in two halves: the confirmation and the request for a position happen here, the change to
// the store in the callback once the position is read. The scene written is the one that was
// confirmed, whatever is selected by then.
void StoreActions::updateScene() {
    const auto at = selection_.selectedScene();
    if (!at || !askConfirmDialog(
                   window(QT_TRANSLATE_NOOP("ContentView", "¿Seguro que desea actualizar la escena "
                                                           "«%1» con la posición actual?"))
                       .arg(at->name),
                   {}))
        return;
    if (camera_.cameraMissing())
        return;
    // The scene and the recorded cameras are captured by value, since this function may have
    // returned by the time the callback runs and its locals would be gone.
    camera_.readPosition(
        CameraControl::Asker::Teacher, [this, at = *at, own = camera_.cameras().recorded()](
                                           const CameraResult<ScenePosition>& read) {
            // A failed read ends the condition before selection_.change is called, so the scene is
            // rewritten only with a position in hand.
            if (read && storedOrShown(selection_.change([&](SceneCatalogue& c) {
                    return updateToPosition(c, at.centre, at.classroom, at.position, *read, own);
                }),
                                      window(QT_TRANSLATE_NOOP(
                                          "ContentView", "No se pudo actualizar la escena «%1»")),
                                      at.name, at.centre, at.classroom))
                sceneStored(at.centre, at.classroom, at.position, at.name);
        });
}

void StoreActions::renameScene() {
    const auto at = selection_.selectedScene();
    if (!at)
        return;
    const auto name =
        askName(window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nuevo nombre de la escena")),
                false, at->name);
    if (!name || *name == at->name)
        return;
    // The scene is found by its position, not by its old name. No nameTaken check is made here,
    // unlike for classrooms and centres.
    if (storedOrShown(
            selection_.change([&](SceneCatalogue& c) {
                return scenes::renameScene(c, at->centre, at->classroom, at->position, *name);
            }),
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo renombrar la escena «%1»")),
            at->name, at->centre, at->classroom)) {
        selection_.rebuildScenes(at->position);
        // Comes after the store took the change, so a refused rename leaves the camera side with
        // the old name.
        camera_.sceneRenamed(at->name, *name);
    }
}

void StoreActions::moveSceneUp() {
    moveScene(-1);
}

void StoreActions::moveSceneDown() {
    moveScene(+1);
}

void StoreActions::moveScene(int64_t by) {
    const auto at = selection_.selectedScene();
    // Keeps the target inside the list: with 3 scenes, moving position 2 by +1 gives 3 and moving
    // position 0 by -1 gives -1, and both stop here without a change.
    if (!at || at->position + by < 0 || at->position + by >= selection_.sceneNames().size())
        return;
    if (storedOrShown(selection_.change([&](SceneCatalogue& c) {
            return scenes::moveScene(c, at->centre, at->classroom, at->position, at->position + by);
        }),
                      window(QT_TRANSLATE_NOOP("ContentView", "No se pudo mover la escena «%1»")),
                      at->name, at->centre, at->classroom))
        selection_.rebuildScenes(at->position + by);
}

void StoreActions::renameClassroom() {
    const QString* selected = selection_.selectedClassroomName();
    if (selection_.ListaSubgrupoDisabled() || !selected)
        return;
    const QString centre = *selection_.selectedCentreName();
    // Copied out of the selection before the dialog and the change, so the later steps do not
    // depend on the pointer staying valid.
    const QString classroom = *selected;
    const auto name = askName(
        window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nuevo nombre del aula o espacio")),
        true, classroom);
    if (!name || *name == classroom)
        return;
    // Its own name in other letters is no clash.
    QStringList others = selection_.catalogue().value(centre).keys();
    others.removeAll(classroom);
    if (nameTaken(others, *name, NameKind::Classroom))
        return;
    const scenes::StoreResult result = selection_.change(
        [&](SceneCatalogue& c) { return scenes::renameClassroom(c, centre, classroom, *name); });
    // The nameTaken check went by the catalogue in hand; the store can still report the name as
    // existing when the change is applied. That case gets its own warning and returns before
    // stored() would report a general failure.
    if (!result && result.code == std::errc::file_exists) {
        showWarning(window(QT_TRANSLATE_NOOP("ContentView", "Ya existe un aula o espacio «%1»"))
                        .arg(*name));
        return;
    }
    // Taken before rereadNames so that the scene's position and name carry over, while the
    // classroom is looked for under its new name.
    const SelectionModel::Names shown = selection_.selectedNames();
    if (stored(
            result,
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo renombrar el aula o espacio «%1»")),
            classroom))
        selection_.rereadNames(centre, *name, shown.position, shown.scene);
}

void StoreActions::renameCentre() {
    if (selection_.ungroupedCentreSelected())
        return;
    const QString centre = *selection_.selectedCentreName();
    const auto name =
        askName(window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nuevo nombre del centro")),
                true, centre);
    if (!name || *name == centre)
        return;
    QStringList others = selection_.catalogue().keys();
    // As with classrooms, the centre's own name leaves the list first, so changing just its
    // capitals does not clash with itself.
    others.removeAll(centre);
    if (nameTaken(others, *name, NameKind::Centre))
        return;
    const scenes::StoreResult result = selection_.change(
        [&](SceneCatalogue& c) { return scenes::renameCentre(c, centre, *name); });
    if (!result && result.code == std::errc::file_exists) {
        showWarning(
            window(QT_TRANSLATE_NOOP("ContentView", "Ya existe un centro «%1»")).arg(*name));
        return;
    }
    // Only the centre's name changes, so the classroom, position and scene shown now are passed on
    // to be found again under the new centre. The classroom comes from value(), which gives an
    // empty name when the index is out of range.
    const SelectionModel::Names selected = selection_.selectedNames();
    if (stored(result,
               window(QT_TRANSLATE_NOOP("ContentView", "No se pudo renombrar el centro «%1»")),
               centre))
        selection_.rereadNames(*name,
                               selection_.classroomNames().value(selection_.selectedSubgrupo()),
                               selected.position, selected.scene);
}
