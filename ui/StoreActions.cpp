// The "Añadir" and "Eliminar" actions of the three picker rows, and the undo of a removal.

#include "ui/StoreActions.h"

#include "scenes/SceneCapture.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreTrash.h"
#include "ui/CameraControl.h"
#include "ui/Dialogs.h"
#include "ui/EditingSteps.h"
#include "ui/RemovalTexts.h"
#include "ui/SelectionModel.h"

#include <QCoreApplication>

namespace {

QString window(const char* text) {
    return QCoreApplication::translate("ContentView", text);
}

// The first place where the restored scenes differ from those the window held: the scene
// that came back.
int64_t firstDifference(const QList<ManualPreset>& before, const QList<ManualPreset>& after) {
    int64_t at = 0;
    while (at < before.size() && at < after.size() && before[at].Name == after[at].Name &&
           before[at].Pan == after[at].Pan && before[at].Tilt == after[at].Tilt &&
           before[at].Zoom == after[at].Zoom)
        ++at;
    return at;
}

} // namespace

StoreActions::StoreActions(SelectionModel& selection, CameraControl& camera)
    : selection_(selection), camera_(camera), canUndo_(scenes::hasRemovalToUndo()) {}

bool StoreActions::storedOrShown(const scenes::StoreResult& result, const QString& what,
                                 const QString& name, const QString& centre,
                                 const QString& classroom) {
    if (!result.changedOutside)
        return stored(result, what, name);
    // A classroom that came or went changes the classroom list; otherwise only its scenes.
    // What the disk holds is shown, and the camera stays where it is.
    SelectionModel::HeldRecalls held(selection_);
    if (selection_.classroomNames().contains(classroom) ==
        selection_.catalogue().value(centre).contains(classroom))
        selection_.actualizarEscenas();
    else
        selection_.actualizarSubgrupos();
    showWarning(
        window(QT_TRANSLATE_NOOP("ContentView",
                                 "El aula o espacio «%1» se ha modificado fuera de la "
                                 "aplicación"))
            .arg(classroom),
        window(QT_TRANSLATE_NOOP("ContentView", "Se han cargado sus escenas actuales. Repita la "
                                                "operación.")));
    return false;
}

// The selection moves on from what went, and the camera stays where it is: a removal is
// made during a lesson, and sending the camera elsewhere would be a second, unasked change.
void StoreActions::removed() {
    canUndo_ = true;
    emit changed();
}

void StoreActions::anadirGrupo() {
    const auto name =
        askName(window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nombre del centro")), true);
    if (!name || nameTaken(selection_.catalogue().keys(), *name, NameKind::Centre))
        return;
    // The new centre is selected, not the first: the user sees what was added.
    if (stored(selection_.change([&](SceneCatalogue& c) { return scenes::addCentre(c, *name); }),
               window(QT_TRANSLATE_NOOP("ContentView", "No se pudo crear el centro «%1»")), *name))
        selection_.rebuildCentres(*name);
}

void StoreActions::eliminarGrupo() {
    // Its "Eliminar" is disabled; a menu or key that still reaches here asks nothing.
    if (selection_.ungroupedCentreSelected())
        return;
    const QString centre = *selection_.selectedCentreName();
    if (!askConfirmDialog(
            window(QT_TRANSLATE_NOOP("ContentView", "¿Seguro que desea eliminar el centro?")),
            whatGoesWithCentre(selection_)))
        return;
    if (!stored(
            selection_.change([&](SceneCatalogue& c) { return scenes::removeCentre(c, centre); }),
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar el centro «%1»")), centre))
        return;
    selection_.forgetCentre(centre);
    removed();
    SelectionModel::HeldRecalls held(selection_);
    selection_.actualizarGrupos();
}

void StoreActions::anadirSubgrupo() {
    const auto name = askName(
        window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nombre del aula o espacio")), true);
    const QString* centre = selection_.selectedCentreName();
    if (!name || !centre ||
        nameTaken(selection_.catalogue().value(*centre).keys(), *name, NameKind::Classroom))
        return;
    const QString centreName = *centre;
    if (storedOrShown(
            selection_.change(
                [&](SceneCatalogue& c) { return scenes::addClassroom(c, centreName, *name); }),
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo guardar el aula o espacio «%1»")),
            *name, centreName, *name))
        selection_.rebuildClassrooms(*name);
}

void StoreActions::eliminarSubgrupo() {
    if (!askConfirmDialog(window(QT_TRANSLATE_NOOP(
                              "ContentView", "¿Seguro que desea eliminar el aula o espacio?")),
                          whatGoesWithClassroom(selection_)))
        return;
    const QString* classroom = selection_.selectedClassroomName();
    if (!classroom)
        return;
    const QString centre = *selection_.selectedCentreName();
    const QString name = *classroom;
    if (stored(
            selection_.change(
                [&](SceneCatalogue& c) { return scenes::removeClassroom(c, centre, name); }),
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar el aula o espacio «%1»")),
            name)) {
        removed();
        SelectionModel::HeldRecalls held(selection_);
        selection_.actualizarSubgrupos();
    }
}

void StoreActions::anadirEscena() {
    const auto name = askName(
        window(QT_TRANSLATE_NOOP("ContentView", "Introduzca el nombre de la escena")), false);
    const QString* classroom = selection_.selectedClassroomName();
    if (!name || !classroom || camera_.cameraMissing())
        return;
    const QString centre = *selection_.selectedCentreName();
    const QString classroomName = *classroom;
    // Scenes stored from outside meanwhile stay, and the new one goes after them. The scene
    // records the camera the position is read from, as the tool's save does.
    camera_.readPosition(
        CameraControl::Asker::Teacher,
        [this, centre, classroomName, name = *name,
         own = camera_.cameras().recorded()](const CameraResult<ScenePosition>& read) {
            if (!read || !storedOrShown(selection_.change([&](SceneCatalogue& c) {
                    return scenes::addScene(c, centre, classroomName, sceneAt(name, *read, own));
                }),
                                        window(QT_TRANSLATE_NOOP(
                                            "ContentView", "No se pudo guardar la escena «%1»")),
                                        name, centre, classroomName))
                return;
            sceneStored(centre, classroomName,
                        selection_.catalogue().value(centre).value(classroomName).size() - 1, name);
        });
}

void StoreActions::sceneStored(const QString& centre, const QString& classroom, int64_t position,
                               const QString& name) {
    const QString* selectedCentre = selection_.selectedCentreName();
    const QString* selectedClassroom = selection_.selectedClassroomName();
    if (!selectedCentre || !selectedClassroom || *selectedCentre != centre ||
        *selectedClassroom != classroom) {
        // The teacher chose elsewhere while the camera answered: that choice stays.
        selection_.reselect(selection_.selectedNames());
        return;
    }
    // The stored scene is selected where the camera already points.
    selection_.rebuildScenes(position);
    camera_.atScene(name);
}

void StoreActions::eliminarEscena() {
    if (!askConfirmDialog(
            window(QT_TRANSLATE_NOOP("ContentView", "¿Seguro que desea eliminar la escena?")),
            whatGoesWithScene(selection_)))
        return;
    const auto at = selection_.selectedScene();
    if (!at)
        return;
    if (storedOrShown(
            selection_.change([&](SceneCatalogue& c) {
                return scenes::removeScene(c, at->centre, at->classroom, at->position);
            }),
            window(QT_TRANSLATE_NOOP("ContentView", "No se pudo eliminar la escena «%1»")),
            at->name, at->centre, at->classroom)) {
        removed();
        SelectionModel::HeldRecalls held(selection_);
        selection_.actualizarEscenas();
    }
}

void StoreActions::undoRemoval() {
    const SceneCatalogue before = selection_.catalogue();
    QStringList restored;
    scenes::UndoConflict conflict;
    const scenes::StoreResult result = scenes::undoLastRemoval(&restored, &conflict);
    if (!result) {
        // A conflict stays until the removal is emptied from the trash: asking again would
        // only repeat the refusal.
        const bool refused = conflict.kind != scenes::UndoConflict::Kind::None;
        canUndo_ = !refused && scenes::hasRemovalToUndo();
        if (result.code != std::errc::no_such_file_or_directory)
            showWarning(
                window(QT_TRANSLATE_NOOP("ContentView", "No se pudo deshacer la eliminación")),
                refused ? whyUndoRefused(conflict) : result.reason);
        emit changed();
        return;
    }
    canUndo_ = scenes::hasRemovalToUndo();
    const auto [centre, classroom] = placeOfStorePath(restored.value(0));
    selection_.rereadNames(centre, classroom, 0, {});
    const QList<ManualPreset>* scenes = selection_.selectedScenes();
    const SelectionModel::Names shown = selection_.selectedNames();
    if (classroom.isEmpty() || !scenes || shown.centre != centre || shown.classroom != classroom)
        return;
    const int64_t back = firstDifference(before.value(centre).value(classroom), *scenes);
    if (back > 0 && back < scenes->size()) {
        SelectionModel::HeldRecalls held(selection_);
        selection_.sceneChosen(back);
    }
}
