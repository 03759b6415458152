/*
 * Composes the Spanish sentences that say what a removal takes with it and why undoing one is
 * refused. The first three functions read the current selection and return an empty string when
 * there is nothing to describe. The last one splits the conflict's store path into centre and
 * classroom and picks its sentence from the kind of conflict and from which part is present.
 */
#include "ui/RemovalTexts.h"

#include "scenes/StoreTrash.h"
#include "ui/SelectionModel.h"

#include <QCoreApplication>

namespace {

QString scenesPhrase(qsizetype count) {
    return count == 1 ? QCoreApplication::translate("ContentView", "su escena")
                      : QCoreApplication::translate("ContentView", "sus %1 escenas").arg(count);
}

QString classroomsPhrase(qsizetype count) {
    return count == 1
               ? QCoreApplication::translate("ContentView", "su aula o espacio")
               : QCoreApplication::translate("ContentView", "sus %1 aulas o espacios").arg(count);
}

} // namespace

// Empty too for UngroupedCentre. A centre X with two classrooms of 3 and 1 scenes gives "El centro
// «X», sus 2 aulas o espacios y sus 4 escenas".
QString whatGoesWithCentre(const SelectionModel& selection) {
    const QString* centre = selection.selectedCentreName();
    if (!centre || *centre == UngroupedCentre)
        return {};
    const QStringList classrooms = selection.catalogue().value(*centre).keys();
    qsizetype count = 0;
    for (const QString& classroom : classrooms)
        if (const QList<ManualPreset>* scenes = selection.scenesOf(*centre, classroom))
            count += scenes->size();
    if (classrooms.isEmpty())
        return QCoreApplication::translate("ContentView",
                                           "El centro «%1», que no tiene aulas ni espacios")
            .arg(*centre);
    // One arg() call with all three texts replaces the markers in a single pass, so a centre whose
    // name contains "%2" is shown as it is. Chained calls would fill that marker in.
    return QCoreApplication::translate("ContentView", "El centro «%1», %2 y %3")
        .arg(*centre, classroomsPhrase(classrooms.size()), scenesPhrase(count));
}

QString whatGoesWithClassroom(const SelectionModel& selection) {
    const QString* classroom = selection.selectedClassroomName();
    const QList<ManualPreset>* scenes = selection.selectedScenes();
    if (!classroom || !scenes)
        return {};
    if (scenes->isEmpty())
        return QCoreApplication::translate("ContentView",
                                           "El aula o espacio «%1», que no tiene escenas")
            .arg(*classroom);
    return QCoreApplication::translate("ContentView", "El aula o espacio «%1» y %2")
        .arg(*classroom, scenesPhrase(scenes->size()));
}

QString whatGoesWithScene(const SelectionModel& selection) {
    const auto at = selection.selectedScene();
    return at ? QCoreApplication::translate("ContentView", "La escena «%1» del aula o espacio «%2»")
                    .arg(at->name, at->classroom)
              : QString();
}

// "Norte/Aula.presets" gives Norte and Aula; "Aula.presets" alone gives UngroupedCentre and Aula;
// "Norte" is a centre's own path and leaves the classroom empty.
std::pair<QString, QString> placeOfStorePath(const QString& path) {
    const QStringList parts = path.split(u'/');
    const auto classroomOf = [](const QString& file) { return file.section(u'.', 0, 0); };
    if (parts.size() >= 2)
        return {parts[0], classroomOf(parts[1])};
    if (path.endsWith(QStringLiteral(".presets")))
        return {UngroupedCentre, classroomOf(path)};
    return {path, {}};
}

QString whyUndoRefused(const scenes::UndoConflict& conflict) {
    const auto [centre, classroom] = placeOfStorePath(conflict.path);
    if (conflict.kind == scenes::UndoConflict::Kind::ChangedSince)
        return QCoreApplication::translate("ContentView",
                                           "El aula o espacio «%1» se ha modificado desde la "
                                           "eliminación")
            .arg(classroom);
    // An empty classroom means the path named a whole centre, so the centre is what exists again.
    return classroom.isEmpty()
               ? QCoreApplication::translate("ContentView", "Ya existe de nuevo un centro «%1»")
                     .arg(centre)
               : QCoreApplication::translate("ContentView",
                                             "Ya existe de nuevo un aula o espacio «%1»")
                     .arg(classroom);
}
