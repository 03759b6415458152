// What a removal takes, said before it happens, and the undo of the last one.

#include "ui/ContentView.h"

#include "scenes/StoreTrash.h"
#include "ui/Dialogs.h"

namespace {

// Zero takes the plural form, so a centre with empty classrooms reads "sus 0 escenas".
QString scenesPhrase(qsizetype count) {
    return count == 1 ? ContentView::tr("su escena") : ContentView::tr("sus %1 escenas").arg(count);
}

QString classroomsPhrase(qsizetype count) {
    return count == 1 ? ContentView::tr("su aula o espacio")
                      : ContentView::tr("sus %1 aulas o espacios").arg(count);
}

// The centre and classroom a restored store path belongs to ("Norte", "Norte/Aula 1.presets",
// "Aula 1.presets").
std::pair<QString, QString> placeOf(const QString& path) {
    const QStringList parts = path.split(u'/');
    // Cuts at the first dot, so "Aula 1.presets" gives "Aula 1"; a dot inside the classroom's own
    // name would shorten it.
    const auto classroomOf = [](const QString& file) { return file.section(u'.', 0, 0); };
    if (parts.size() >= 2)
        return {parts[0], classroomOf(parts[1])};
    // Without a slash the path is either a file of the ungrouped centre or a centre's folder, and
    // only the ending tells them apart.
    if (path.endsWith(QStringLiteral(".presets")))
        return {UngroupedCentre, classroomOf(path)};
    return {path, {}};
}

} // namespace

QString ContentView::whatGoesWithCentre() const {
    const QString* centre = selectedCentreName();
    // Empty for no centre and for the ungrouped one, so a caller can take empty text as nothing to
    // remove.
    if (!centre || *centre == UngroupedCentre)
        return {};
    const QStringList classrooms = Gruposss.value(*centre).keys();
    qsizetype count = 0;
    // A classroom whose scenes cannot be had (null) adds nothing to the count but is still counted
    // as a classroom.
    for (const QString& classroom : classrooms)
        if (const QList<ManualPreset>* scenes = scenesOf(*centre, classroom))
            count += scenes->size();
    if (classrooms.isEmpty())
        return tr("El centro «%1», que no tiene aulas ni espacios").arg(*centre);
    return tr("El centro «%1», %2 y %3")
        .arg(*centre, classroomsPhrase(classrooms.size()), scenesPhrase(count));
}

QString ContentView::whatGoesWithClassroom() const {
    const QString* classroom = selectedClassroomName();
    const QList<ManualPreset>* scenes = selectedScenes();
    if (!classroom || !scenes)
        return {};
    if (scenes->isEmpty())
        return tr("El aula o espacio «%1», que no tiene escenas").arg(*classroom);
    return tr("El aula o espacio «%1» y %2").arg(*classroom, scenesPhrase(scenes->size()));
}

QString ContentView::whatGoesWithScene() const {
    const auto at = selectedScene();
    return at ? tr("La escena «%1» del aula o espacio «%2»").arg(at->name, at->classroom)
              : QString();
}

void ContentView::undoRemoval() {
    QStringList restored;
    const scenes::StoreResult result = scenes::undoLastRemoval(&restored);
    // Asked again after a failure too, because the attempt itself may change whether anything is
    // left to undo.
    canUndo_ = scenes::hasRemovalToUndo();
    if (!result) {
        // A missing file or directory gets no warning; changed() still goes out, so the listeners
        // see the new canUndo_.
        if (result.code != std::errc::no_such_file_or_directory)
            showWarning(tr("No se pudo deshacer la eliminación"), result.reason);
        emit changed();
        return;
    }
    // Only the first restored path decides the selection. An empty list gives an empty path, and
    // so an empty centre and classroom.
    const auto [centre, classroom] = placeOf(restored.value(0));
    rereadNames(centre, classroom, 0, {});
}
