#include "ui/ContentView.h"

#include "camera/camera_access.h"
#include "scenes/ConsoleLine.h"
#include "scenes/NameOrder.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreTrash.h"
#include "ui/Dialogs.h"
#include "ui/LockSetting.h"

#include <algorithm>
#include <utility>

namespace {

bool validPosition(int64_t position, const QStringList& list) {
    return position >= 0 && position < list.size();
}

} // namespace

ContentView::ContentView(usb::Host& host)
    : camera_(host), locked_(savedLock()), canUndo_(scenes::hasRemovalToUndo()) {
    connect(&camera_, &CameraWorker::busyChanged, this, &ContentView::cameraBusyChanged);
    lookForCamera_.setInterval(kLookForCameraMs);
    connect(&lookForCamera_, &QTimer::timeout, this, [this] {
        camera_.probe([this](bool present) {
            if (present)
                cameraFound();
        });
    });
    reloadStore();
}

void ContentView::cameraAnswered(const CameraOutcome& outcome, Asker asker) {
    if (outcome || cameraMissing_)
        return;
    cameraMissing_ = true;
    printCameraFailure(outcome.failure());
    emit changed();
    if (asker == Asker::Teacher)
        CameraErrorDialog();
    lookForCamera_.start();
}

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

const QList<ManualPreset>* ContentView::scenesOf(const QString& centre,
                                                 const QString& classroom) const {
    if (scenes::isUnread(unread_, centre, classroom)) {
        QStringList lines;
        {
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
    if (classrooms.isEmpty()) {
        ListaSubgrupoDisabled_ = ListaEscenasDisabled_ = buttonRemoveSubgrupoDisabled_ =
            buttonAddEscenaDisabled_ = buttonRemoveEscenaDisabled_ = true;
        ListaEscenas.clear();
        emit changed();
        return;
    }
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
    const ManualPreset chosen = (*scenes)[selectedEscena_];
    const ScenePosition scene{chosen.Pan, chosen.Tilt, chosen.Zoom};
    camera_.post([scene](bridge::CameraSession& camera) { return recallPosition(camera, scene); },
                 [this, reply = std::exchange(recallReply_, {})](const CameraOutcome& outcome) {
                     cameraAnswered(outcome, reply ? Asker::Remote : Asker::Teacher);
                     if (reply)
                         reply(outcome);
                 });
    lastScene_ = chosen.Name;
    cameraStatus_ = CameraStatus::AtScene;
    emit changed();
}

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
