/*
 * Turns the catalogue of centres, classrooms and scenes into three name lists and keeps a selected
 * position in each. A change at one level rebuilds the levels below it: centres lead to
 * classrooms, classrooms to scenes, and the last step may send the camera to the selected scene.
 * Positions refer to the sorted lists, while the catalogue is looked up by name, so a list has to
 * be rebuilt before its position is used. A classroom's scenes are read from disk when scenesOf()
 * is first asked for them. Losing the camera stops the recalls but not the selecting.
 */
#include "ui/ContentView.h"

#include "bridge/PositionService.h"
#include "scenes/ConsoleLine.h"
#include "scenes/NameOrder.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreTrash.h"
#include "ui/LockSetting.h"

#include <algorithm>
#include <utility>

namespace {

// Nothing is valid in an empty list, so the 0 that the rebuilds select by default is refused there
// too.
bool validPosition(int64_t position, const QStringList& list) {
    return position >= 0 && position < list.size();
}

} // namespace

// reloadStore() comes last because its cascade may already post a recall: the saved lock has to be
// loaded to stop it, and the camera's signals connected to report a failure.
ContentView::ContentView() : locked_(savedLock()), canUndo_(scenes::hasRemovalToUndo()) {
    connect(&camera_, &CameraWorker::busyChanged, this, &ContentView::cameraBusyChanged);
    connect(&camera_, &CameraWorker::unreachable, this, &ContentView::cameraUnreachable);
    lookForCamera_.setInterval(kLookForCameraMs);
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        camera_.probe([this](bool present) {
            if (present)
                cameraFound();
        });
    });
    reloadStore();
}

// The flag is set before the alert, so redraws and requests from here on already treat the camera
// as missing.
void ContentView::cameraUnreachable() {
    cameraMissing_ = true;
    emit changed();
    showCameraLostAlert();
    lookForCamera_.start();
}

// A probe answered after the camera was found again ends at the first check. The selected scene is
// not recalled here.
void ContentView::cameraFound() {
    if (!cameraMissing_)
        return;
    lookForCamera_.stop();
    cameraMissing_ = false;
    camera_.resume();
    emit changed();
}

void ContentView::reloadStore() {
    Gruposss = scenes::catalogueOfNames(unread_);
    actualizarGrupos();
}

// The pointer leads into the name list and dangles once that list is rebuilt; copy the name before
// starting anything that may redraw.
const QString* ContentView::selectedCentreName() const {
    return validPosition(selectedGrupo_, ListaGrupos) ? &ListaGrupos[selectedGrupo_] : nullptr;
}

const QString* ContentView::selectedClassroomName() const {
    if (!selectedCentreName() || !validPosition(selectedSubgrupo_, ListaSubgrupos))
        return nullptr;
    return &ListaSubgrupos[selectedSubgrupo_];
}

const QList<ManualPreset>* ContentView::selectedScenes() const {
    const QString* classroom = selectedClassroomName();
    return classroom ? scenesOf(*selectedCentreName(), *classroom) : nullptr;
}

// Although const, this may read a file into the catalogue. The result points into the catalogue,
// so it must not be kept across a change to it.
const QList<ManualPreset>* ContentView::scenesOf(const QString& centre,
                                                 const QString& classroom) const {
    if (scenes::isUnread(unread_, centre, classroom)) {
        QStringList lines;
        {
            // The capture ends with this block, before the collected lines are printed below.
            scenes::ThreadLineCapture capture;
            scenes::readIfUnread(Gruposss, unread_, centre, classroom);
            lines = std::move(capture.lines);
        }
        // Said now, so following the disk does not say it again.
        for (const QString& line : lines) {
            scenes::printLine(line);
            followLines_.insert(line);
        }
    }
    // constFind() leaves the catalogue as it is; operator[] would add an empty centre for an
    // unknown name.
    const auto classrooms = Gruposss.constFind(centre);
    if (classrooms == Gruposss.cend())
        return nullptr;
    const auto scenes = classrooms->constFind(classroom);
    return scenes == classrooms->cend() ? nullptr : &*scenes;
}

void ContentView::actualizarGrupos() {
    rebuildGrupos({});
}

void ContentView::rebuildGrupos(const QString& select) {
    scenes::printLine(QStringLiteral("Actualizando grupos"));
    QStringList names = Gruposss.keys();
    scenes::sortCentreNames(names);
    ListaGrupos = names;
    // An unlisted name gives -1, which becomes 0, the first centre. With no centres it is 0 as
    // well, and selectedCentreName() then returns null.
    selectedGrupo_ = std::max<qsizetype>(0, ListaGrupos.indexOf(select));
    emit changed();
    actualizarSubgrupos();
}

void ContentView::actualizarSubgrupos() {
    rebuildSubgrupos({});
}

void ContentView::rebuildSubgrupos(const QString& select) {
    scenes::printLine(QStringLiteral("Actualizando subgrupos"));
    ListaSubgrupos.clear();
    const QString* centre = selectedCentreName();
    const ClassroomMap classrooms = centre ? Gruposss.value(*centre) : ClassroomMap();
    // A centre without classrooms ends the cascade here, so the scene list is emptied at this
    // point too. The old classroom position stays, but matches nothing in the empty list.
    if (classrooms.isEmpty()) {
        ListaSubgrupoDisabled_ = ListaEscenasDisabled_ = buttonRemoveSubgrupoDisabled_ =
            buttonAddEscenaDisabled_ = buttonRemoveEscenaDisabled_ = true;
        ListaEscenas.clear();
        emit changed();
        return;
    }
    // The two scene flags are left to rebuildEscenas(), which knows whether the classroom has
    // scenes.
    ListaSubgrupoDisabled_ = buttonRemoveSubgrupoDisabled_ = buttonAddEscenaDisabled_ = false;
    for (auto classroom = classrooms.cbegin(); classroom != classrooms.cend(); ++classroom) {
        ListaSubgrupos.append(classroom.key());
        scenes::printLine(classroom.key());
    }
    scenes::sortClassroomNames(ListaSubgrupos);
    selectedSubgrupo_ = std::max<qsizetype>(0, ListaSubgrupos.indexOf(select));
    emit changed();
    actualizarEscenas();
}

void ContentView::actualizarEscenas() {
    rebuildEscenas(std::nullopt);
}

void ContentView::rebuildEscenas(std::optional<int64_t> keep) {
    ListaEscenas.clear();
    const QList<ManualPreset>* scenes = selectedScenes();
    if (!scenes || scenes->isEmpty()) {
        ListaEscenasDisabled_ = buttonRemoveEscenaDisabled_ = true;
        emit changed();
        return;
    }
    ListaEscenasDisabled_ = buttonRemoveEscenaDisabled_ = false;
    for (const ManualPreset& scene : *scenes)
        ListaEscenas.append(scene.Name);
    // With three scenes, a `keep` of 2 selects the last one and leaves the camera alone; a `keep`
    // of 3 is out of range and falls through to the first scene, which is recalled.
    if (keep && validPosition(*keep, ListaEscenas)) {
        // The camera is already there: the scene was just stored, moved or renamed.
        selectedEscena_ = *keep;
        emit changed();
        return;
    }
    selectedEscena_ = 0;
    emit changed();
    PickerEscenaChanged();
}

void ContentView::PickerEscenaChanged() {
    const QList<ManualPreset>* scenes = selectedScenes();
    if (locked_ || cameraMissing_ || recallHeld_ || !scenes || selectedEscena_ < 0 ||
        selectedEscena_ >= scenes->size())
        return;
    // Copied, because the request may run later on the camera thread, when the catalogue may have
    // changed.
    const ManualPreset scene = (*scenes)[selectedEscena_];
    camera_.post([scene](bridge::CameraSession& camera) {
        recallPosition(camera, scene.Pan, scene.Tilt, scene.Zoom);
    });
    lastScene_ = scene.Name;
    cameraStatus_ = CameraStatus::AtScene;
    emit changed();
}

// The position is stored unchecked: one outside the list yields no centre, and the cascade then
// disables the pickers below. Otherwise the centre's first classroom and first scene get selected,
// and that scene recalled unless something holds it back.
void ContentView::grupoChosen(int64_t position) {
    selectedGrupo_ = position;
    emit changed();
    actualizarSubgrupos();
}

void ContentView::subgrupoChosen(int64_t position) {
    selectedSubgrupo_ = position;
    emit changed();
    actualizarEscenas();
}

void ContentView::escenaChosen(int64_t position) {
    selectedEscena_ = position;
    emit changed();
    PickerEscenaChanged();
}
