/*
 * Keeps the three name lists and the selected positions in step with the catalogue by a cascade
 * that runs downwards: rebuilding the centres rebuilds the classrooms of the selected one, which
 * rebuilds its scenes and ends in sceneToRecall() unless recalls are held. A choice in a picker
 * enters at its own level and puts the levels below back to their first entry. Scenes come through
 * scenesOf(), which reads a classroom's file on first need, so even const getters can fill the
 * catalogue. Names and scenes are handed out as pointers into the lists and the catalogue: copy
 * them before a rebuild or an edit.
 */
#include "ui/SelectionModel.h"

#include "base/ConsoleLine.h"
#include "scenes/NameOrder.h"
#include "scenes/StoreNamesAhead.h"

#include <algorithm>
#include <utility>

namespace {

bool validPosition(int64_t position, const QStringList& list) {
    return position >= 0 && position < list.size();
}

} // namespace

SelectionModel::SelectionModel() = default;

void SelectionModel::reloadStore(scenes::NamesAhead* ahead) {
    std::optional<SceneCatalogue> early = ahead ? ahead->take(unread_) : std::nullopt;
    Gruposss = early ? std::move(*early) : scenes::catalogueOfNames(unread_);
    actualizarGrupos();
}

bool SelectionModel::ungroupedCentreSelected() const {
    const QString* centre = selectedCentreName();
    return !centre || *centre == UngroupedCentre;
}

const QString* SelectionModel::selectedCentreName() const {
    return validPosition(selectedGrupo_, ListaGrupos) ? &ListaGrupos[selectedGrupo_] : nullptr;
}

// A disabled classroom list is also an empty one, so no position in it is valid and the flag needs
// no check here.
const QString* SelectionModel::selectedClassroomName() const {
    if (!selectedCentreName() || !validPosition(selectedSubgrupo_, ListaSubgrupos))
        return nullptr;
    return &ListaSubgrupos[selectedSubgrupo_];
}

const QList<ManualPreset>* SelectionModel::selectedScenes() const {
    const QString* classroom = selectedClassroomName();
    return classroom ? scenesOf(*selectedCentreName(), *classroom) : nullptr;
}

auto SelectionModel::selectedScene() const -> std::optional<SceneAt> {
    const QList<ManualPreset>* scenes = selectedScenes();
    if (ListaEscenasDisabled_ || !scenes || selectedEscena_ < 0 ||
        selectedEscena_ >= scenes->size())
        return std::nullopt;
    return SceneAt{*selectedCentreName(), *selectedClassroomName(), selectedEscena_,
                   (*scenes)[selectedEscena_].Name};
}

// A disabled list keeps its old position, so its name is left blank rather than looked up; value()
// also gives an empty name for a position out of range.
auto SelectionModel::selectedNames() const -> Names {
    return {ListaGrupos.value(selectedGrupo_),
            ListaSubgrupoDisabled_ ? QString() : ListaSubgrupos.value(selectedSubgrupo_),
            ListaEscenasDisabled_ ? QString() : ListaEscenas.value(selectedEscena_),
            selectedEscena_};
}

const QList<ManualPreset>* SelectionModel::scenesOf(const QString& centre,
                                                    const QString& classroom) const {
    if (scenes::isUnread(unread_, centre, classroom)) {
        QStringList lines;
        {
            // The capture ends with this block, before the lines are printed below.
            base::ThreadLineCapture capture;
            scenes::readIfUnread(Gruposss, unread_, centre, classroom);
            lines = std::move(capture.lines);
        }
        // Said now, so following the disk does not say it again.
        for (const QString& line : lines) {
            base::printLine(line);
            followLines_.insert(line);
        }
    }
    const auto classrooms = Gruposss.constFind(centre);
    if (classrooms == Gruposss.cend())
        return nullptr;
    const auto scenes = classrooms->constFind(classroom);
    // Null means the catalogue has no such classroom; a classroom without scenes gives an empty
    // list.
    return scenes == classrooms->cend() ? nullptr : &*scenes;
}

scenes::StoreResult
SelectionModel::change(const std::function<scenes::StoreResult(SceneCatalogue&)>& edit) {
    // The lists are not rebuilt here: the caller runs the rebuild step that fits its edit.
    return edit(Gruposss);
}

void SelectionModel::forgetCentre(const QString& centre) {
    unread_.remove(centre); // a centre of that name added later starts empty
}

void SelectionModel::actualizarGrupos() {
    rebuildCentres({});
}

void SelectionModel::rebuildCentres(const QString& select) {
    base::printLine(QStringLiteral("Actualizando grupos"));
    QStringList names = Gruposss.keys();
    scenes::sortCentreNames(names);
    ListaGrupos = names;
    // indexOf() gives -1 for a name not listed, which becomes 0. An empty list also gets 0, and
    // validPosition() then refuses it.
    selectedGrupo_ = std::max<qsizetype>(0, ListaGrupos.indexOf(select));
    // Listeners hear this while the classroom and scene lists are still those of the previous
    // selection; more signals follow as the cascade goes down.
    emit changed();
    actualizarSubgrupos();
}

void SelectionModel::actualizarSubgrupos() {
    rebuildClassrooms({});
}

void SelectionModel::rebuildClassrooms(const QString& select) {
    base::printLine(QStringLiteral("Actualizando subgrupos"));
    ListaSubgrupos.clear();
    const QString* centre = selectedCentreName();
    // Names are enough here, so the catalogue is asked directly and no classroom file is read.
    const ClassroomMap classrooms = centre ? Gruposss.value(*centre) : ClassroomMap();
    if (classrooms.isEmpty()) {
        // The cascade stops here, so the scene list and its flags have to be settled too.
        ListaSubgrupoDisabled_ = ListaEscenasDisabled_ = buttonRemoveSubgrupoDisabled_ =
            buttonAddEscenaDisabled_ = buttonRemoveEscenaDisabled_ = true;
        ListaEscenas.clear();
        emit changed();
        return;
    }
    ListaSubgrupoDisabled_ = buttonRemoveSubgrupoDisabled_ = buttonAddEscenaDisabled_ = false;
    for (auto classroom = classrooms.cbegin(); classroom != classrooms.cend(); ++classroom) {
        ListaSubgrupos.append(classroom.key());
        base::printLine(classroom.key());
    }
    scenes::sortClassroomNames(ListaSubgrupos);
    // Looked up after sorting, because positions count in picker order.
    selectedSubgrupo_ = std::max<qsizetype>(0, ListaSubgrupos.indexOf(select));
    emit changed();
    actualizarEscenas();
}

void SelectionModel::actualizarEscenas() {
    rebuildScenes(std::nullopt);
}

void SelectionModel::rebuildScenes(std::optional<int64_t> keep) {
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
    // With 4 scenes, a `keep` of 3 selects the last and hands nothing on; a `keep` of 4 falls
    // through to the first scene, which is handed on.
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

void SelectionModel::PickerEscenaChanged() {
    const QList<ManualPreset>* scenes = selectedScenes();
    if (recallHeld_ || !scenes || selectedEscena_ < 0 || selectedEscena_ >= scenes->size())
        return;
    // A copy: what is shown may change the catalogue before it is done with the scene.
    const ManualPreset scene = (*scenes)[selectedEscena_];
    emit sceneToRecall(scene);
}

// A position outside the list is not refused: no centre is then selected, and the lists below end
// up empty and disabled.
void SelectionModel::centreChosen(int64_t position) {
    selectedGrupo_ = position;
    emit changed();
    actualizarSubgrupos();
}

void SelectionModel::classroomChosen(int64_t position) {
    selectedSubgrupo_ = position;
    emit changed();
    actualizarEscenas();
}

void SelectionModel::sceneChosen(int64_t position) {
    selectedEscena_ = position;
    emit changed();
    PickerEscenaChanged();
}

void SelectionModel::sceneKey(int number) {
    if (ListaEscenasDisabled_ || number < 1 || number > ListaEscenas.size())
        return;
    sceneChosen(number - 1);
}

void SelectionModel::nextScene() {
    if (ListaEscenasDisabled_ || ListaEscenas.isEmpty())
        return;
    const int64_t count = ListaEscenas.size();
    // From no valid selection, the first scene.
    const int64_t from = selectedEscena_ >= 0 && selectedEscena_ < count ? selectedEscena_ : -1;
    // With 4 scenes, position 3 gives (3 + 1) % 4 = 0; the -1 gives 0 too.
    sceneChosen((from + 1) % count);
}

void SelectionModel::previousScene() {
    if (ListaEscenasDisabled_ || ListaEscenas.isEmpty())
        return;
    const int64_t count = ListaEscenas.size();
    const int64_t from = selectedEscena_ >= 0 && selectedEscena_ < count ? selectedEscena_ : 0;
    // Adding `count` first keeps the dividend from going negative: at position 0 of 4, (0 + 4 - 1)
    // % 4 = 3.
    sceneChosen((from + count - 1) % count);
}

void SelectionModel::rereadNames(const QString& centre, const QString& classroom, int64_t scene,
                                 const QString& sceneName) {
    // Files not read yet are known by their old paths: the names are taken afresh.
    Gruposss = scenes::catalogueOfNames(unread_);
    // Until this rebuilds them, the lists still show the names from before the reading.
    reselect(centre, classroom, scene, sceneName);
}
