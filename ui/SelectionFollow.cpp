// Following the store on disk: what the tool, an import or another computer changed shows
// in the window without a restart, the selection kept by name.

#include "ui/SelectionModel.h"

#include "base/ConsoleLine.h"

#include <utility>
#include <vector>

namespace {

bool sameScenes(const QList<ManualPreset>& a, const QList<ManualPreset>& b) {
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                      [](const ManualPreset& x, const ManualPreset& y) {
                          return x.Name == y.Name && x.Pan == y.Pan && x.Tilt == y.Tilt &&
                                 x.Zoom == y.Zoom && x.DS_Path == y.DS_Path &&
                                 x.HID_Path == y.HID_Path &&
                                 x.HID_SerialNumber == y.HID_SerialNumber;
                      });
}

bool sameCatalogue(const SceneCatalogue& a, const SceneCatalogue& b) {
    if (a.size() != b.size())
        return false;
    for (auto centre = a.cbegin(); centre != a.cend(); ++centre) {
        const auto other = b.constFind(centre.key());
        if (other == b.cend() || other->size() != centre->size())
            return false;
        for (auto classroom = centre->cbegin(); classroom != centre->cend(); ++classroom) {
            const auto scenes = other->constFind(classroom.key());
            if (scenes == other->cend() || !sameScenes(*classroom, *scenes))
                return false;
        }
    }
    return true;
}

// The position of `name` in `list`, or nothing.
std::optional<int64_t> positionOf(const QStringList& list, const QString& name) {
    const qsizetype at = list.indexOf(name);
    return at < 0 ? std::nullopt : std::optional<int64_t>(at);
}

// What `name` became when it went and exactly one name came in its place; else `name`.
QString renamedTo(const QStringList& before, const QStringList& after, const QString& name) {
    if (name.isEmpty() || after.contains(name))
        return name;
    QStringList came;
    for (const QString& each : after)
        if (!before.contains(each))
            came.append(each);
    qsizetype went = 0;
    for (const QString& each : before)
        went += after.contains(each) ? 0 : 1;
    return came.size() == 1 && went == 1 ? came.front() : name;
}

} // namespace

bool SelectionModel::followStore(scenes::FolderListings* listings) {
    // The classrooms already read are read again, the others stay unread: a change to one of
    // them shows when it is chosen.
    SceneCatalogue fresh;
    scenes::UnreadFiles freshUnread;
    QStringList lines;
    {
        base::ThreadLineCapture capture;
        fresh = scenes::catalogueOfNames(freshUnread, listings);
        std::vector<std::pair<QString, QString>> wasRead;
        for (auto centre = fresh.cbegin(); centre != fresh.cend(); ++centre)
            for (auto classroom = centre->cbegin(); classroom != centre->cend(); ++classroom)
                if (Gruposss.value(centre.key()).contains(classroom.key()) &&
                    !scenes::isUnread(unread_, centre.key(), classroom.key()))
                    wasRead.emplace_back(centre.key(), classroom.key());
        for (const auto& [centre, classroom] : wasRead)
            scenes::readIfUnread(fresh, freshUnread, centre, classroom);
        lines = std::move(capture.lines);
    }
    // The files may have moved even when the names did not ("Aula.old.presets" gone).
    unread_ = std::move(freshUnread);
    if (sameCatalogue(fresh, Gruposss))
        return false;
    // A damaged file says so once, not again at every change of its neighbours.
    for (const QString& line : lines)
        if (!followLines_.contains(line))
            base::printLine(line);
    followLines_ = QSet<QString>(lines.cbegin(), lines.cend());

    Names selected = selectedNames();
    // Renamed from outside (the tool, a file manager): the selection goes with the new name.
    if (!fresh.contains(selected.centre))
        selected.centre = renamedTo(Gruposss.keys(), fresh.keys(), selected.centre);
    if (!fresh.value(selected.centre).contains(selected.classroom))
        selected.classroom = renamedTo(Gruposss.value(selected.centre).keys(),
                                       fresh.value(selected.centre).keys(), selected.classroom);
    Gruposss = std::move(fresh);
    reselect(selected);
    return true;
}

void SelectionModel::reselect(const QString& centre, const QString& classroom, int64_t scene,
                              const QString& sceneName) {
    HeldRecalls held(*this);
    actualizarGrupos();
    if (const auto at = positionOf(ListaGrupos, centre); at && *at != selectedGrupo_)
        centreChosen(*at);
    if (const auto at = positionOf(ListaSubgrupos, classroom);
        at && !ListaSubgrupoDisabled_ && *at != selectedSubgrupo_)
        classroomChosen(*at);
    // The same place when it still holds that name, else the first scene of that name.
    if (!ListaEscenasDisabled_ && !sceneName.isEmpty() && ListaEscenas.value(scene) != sceneName)
        scene = positionOf(ListaEscenas, sceneName).value_or(0);
    if (!ListaEscenasDisabled_ && scene != selectedEscena_ && scene < ListaEscenas.size())
        sceneChosen(scene);
}
