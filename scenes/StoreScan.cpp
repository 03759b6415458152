#include "scenes/StoreScan.h"

#include "base/ConsoleLine.h"
#include "scenes/ClassroomReads.h"
#include "scenes/Documents.h"
#include "scenes/SameName.h"
#include "scenes/SceneFile.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace scenes {
namespace {

namespace fs = std::filesystem;

const QString kPresetsExtension = QStringLiteral("presets");
const QString kDsStore = QStringLiteral(".DS_Store");

QStringList nameParts(const QString& name) {
    return name.split(u'.', Qt::SkipEmptyParts);
}

// The first and the last of nameParts(name) (both empty when there are none), without making
// the list: a centre folder of thousands of classroom files is planned before the first frame.
struct NameEnds {
    QStringView first, last;
};
NameEnds nameEnds(QStringView name) {
    qsizetype begin = 0, end = name.size();
    while (begin < end && name[begin] == u'.')
        ++begin;
    while (end > begin && name[end - 1] == u'.')
        --end;
    if (begin == end)
        return {};
    const qsizetype firstEnd = name.indexOf(u'.', begin);
    const qsizetype lastBegin = name.lastIndexOf(u'.', end - 1) + 1;
    return {name.sliced(begin, (firstEnd < 0 || firstEnd > end ? end : firstEnd) - begin),
            name.sliced(std::max(lastBegin, begin), end - std::max(lastBegin, begin))};
}

// The classrooms of one folder as the scan enters them. Several files can map to one
// classroom ("Aula.presets", "Aula.old.presets"); the one named exactly NAME.presets is the
// file the window writes, so it wins and an edited classroom reads back as written. Among
// the others the later one in name order wins.
class ClassroomFiles {
public:
    ClassroomFiles(StorePlan& plan, int centre)
        : plan(plan), centre(centre), first(plan.steps.size()) {}

    // `classroomPart` is a part of the file's name, whose buffer the plan may take over.
    void enter(QStringView classroomPart, FolderEntry& file, const QByteArray& folder) {
        const qsizetype length = classroomPart.size();
        const bool exact = file.name.size() == length + 1 + kPresetsExtension.size() &&
                           file.name.startsWith(classroomPart) && file.name[length] == u'.' &&
                           file.name.endsWith(kPresetsExtension);
        // NAME.presets gives its buffer to the classroom's name: one string less per file.
        QString classroom = exact ? std::move(file.name) : classroomPart.toString();
        classroom.truncate(length);
        if (!exact) {
            // Until a folder's first other file, every file entered was an exact one: the
            // names are gathered then, so a folder of exact files alone keeps no set.
            if (!exactNames) {
                exactNames.emplace();
                for (size_t i = first; i < plan.steps.size(); ++i)
                    if (!plan.steps[i].file.isEmpty() && plan.steps[i].centre == centre)
                        exactNames->insert(plan.steps[i].classroom);
            }
            if (exactNames->contains(classroom))
                return;
        } else if (exactNames) {
            exactNames->insert(classroom);
        }
        QByteArray path;
        path.reserve(folder.size() + 1 + file.native.size());
        path.append(folder).append('/').append(file.native);
        plan.steps.push_back({{}, centre, std::move(classroom), std::move(path)});
    }

private:
    StorePlan& plan;
    int centre;
    size_t first;
    std::optional<QSet<QString>> exactNames;
};

void planCentre(StorePlan& plan, const QByteArray& folder, FolderListings* listings = nullptr) {
    const int centre = int(plan.centres.size()) - 1;
    std::error_code error;
    auto files = listFolder(folder, &error, listings);
    if (!files) {
        plan.steps.push_back({QStringLiteral("No folder"), centre, {}, {}});
        if (error != std::errc::not_a_directory) {
            const QString path = QFile::decodeName(folder);
            plan.unreadableFolders.append(path);
            plan.steps.push_back({QStringLiteral("cant read\u2026 ") + path + QStringLiteral(": ") +
                                      QString::fromStdString(error.message()),
                                  centre,
                                  {},
                                  {}});
        }
        return;
    }
    if (plan.steps.capacity() < plan.steps.size() + files->size())
        plan.steps.reserve(std::max(2 * plan.steps.capacity(), plan.steps.size() + files->size()));
    ClassroomFiles found(plan, centre);
    for (FolderEntry& file : *files) {
        const NameEnds parts = nameEnds(file.name);
        if (parts.last != kPresetsExtension)
            continue;
        found.enter(parts.first, file, folder);
    }
}

// With `onlyCentre`, the folders of other centres are named in the plan but not listed.
std::optional<StorePlan> planStoreScan(const QByteArray& nativeStorePath,
                                       const std::optional<QString>& onlyCentre,
                                       FolderListings* listings = nullptr) {
    auto entries = listFolder(nativeStorePath, nullptr, listings);
    if (!entries)
        return std::nullopt;
    StorePlan plan;
    // Room for a few hundred files a centre, taken from the system only as it is filled: the
    // steps are not moved again and again while thousands of them come in.
    plan.steps.reserve(std::min<size_t>(entries->size() * 512, size_t(1) << 18));
    ClassroomFiles ungrouped(plan, -1);
    for (FolderEntry& entry : *entries) {
        if (entry.name == kDsStore)
            continue;
        const QStringList parts = nameParts(entry.name);
        if (parts.isEmpty())
            continue;
        if (parts.size() == 1) {
            plan.centres.append(parts.first());
            if (!onlyCentre || composedName(parts.first()) == *onlyCentre)
                planCentre(plan, nativeStorePath + '/' + entry.native, listings);
        } else if (parts.last() == kPresetsExtension) {
            ungrouped.enter(parts.first(), entry, nativeStorePath);
        }
    }
    return plan;
}

// A name as the scan could have given it, and one path component: no dot, no slash.
bool plainName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'.') && !name.contains(u'/') &&
           !name.contains(QChar(0));
}

// The spellings under which a typed centre name may be the folder's own name on disk.
QStringList folderSpellings(const QString& centre) {
    QStringList spellings{centre, composedName(centre),
                          centre.normalized(QString::NormalizationForm_D)};
    spellings.removeDuplicates();
    return spellings;
}

} // namespace

std::optional<StorePlan> planStoreScan(const QByteArray& nativeStorePath) {
    return planStoreScan(nativeStorePath, std::nullopt);
}

std::optional<StorePlan> planStore(FolderListings* listings) {
    const QString store = documentsPath(PresetsFolder);
    return store.isEmpty() ? std::nullopt
                           : planStoreScan(QFile::encodeName(store), std::nullopt, listings);
}

std::optional<StorePlan> planCentreOnly(const QString& centre) {
    const QString store = documentsPath(PresetsFolder);
    if (store.isEmpty())
        return std::nullopt;
    const QByteArray nativeStore = QFile::encodeName(store);
    // The usual case: the centre's folder under its own name, found without listing the store.
    // A name the scan would not take as a folder's ("I.E.S.", the ungrouped centre) goes the
    // long way round, and so does a folder named with stray dots (".Norte").
    // A name with "/" is no folder's: it would reach below the store's first level.
    if (centre != UngroupedCentre && plainName(centre)) {
        for (const QString& spelling : folderSpellings(centre)) {
            const QByteArray folder = nativeStore + '/' + QFile::encodeName(spelling);
            if (!listFolder(folder))
                continue;
            StorePlan plan;
            plan.centres.append(spelling);
            planCentre(plan, folder);
            return plan;
        }
    }
    return planStoreScan(nativeStore, composedName(centre));
}

std::optional<StorePlan> planClassroomOnly(const QString& centre, const QString& classroom) {
    const QString store = documentsPath(PresetsFolder);
    const bool ungrouped = centre == UngroupedCentre;
    if (store.isEmpty() || !plainName(classroom) || (!ungrouped && !plainName(centre)))
        return planCentreOnly(centre);
    // NAME.presets is the file the window writes and wins over every other file of its
    // classroom, so when it is there under the names given, nothing needs listing.
    const QString folder = ungrouped ? store : store + u'/' + centre;
    const QByteArray file = QFile::encodeName(folder + u'/' + classroom + u'.' + kPresetsExtension);
    std::error_code error;
    if (fs::symlink_status(fs::path(file.toStdString()), error).type() ==
            fs::file_type::not_found ||
        error)
        return planCentreOnly(centre);
    StorePlan plan;
    if (!ungrouped)
        plan.centres.append(centre);
    plan.steps.push_back({{}, ungrouped ? -1 : 0, classroom, file});
    return plan;
}

const StorePlan::Step* classroomStep(const StorePlan& plan, const QString& centre,
                                     const QString& classroom) {
    // The catalogue takes the last centre folder of a name, and the ungrouped classrooms over
    // a folder named like the ungrouped centre.
    const QString wantedCentre = composedName(centre);
    int lastCentre = -2;
    for (int i = 0; i < plan.centres.size(); ++i)
        if (composedName(plan.centres[i]) == wantedCentre)
            lastCentre = i;
    const QString wantedClassroom = composedName(classroom);
    const StorePlan::Step *inCentre = nullptr, *ungrouped = nullptr;
    for (const StorePlan::Step& step : plan.steps) {
        if (step.file.isEmpty() || composedName(step.classroom) != wantedClassroom)
            continue;
        if (step.centre == lastCentre)
            inCentre = &step;
        else if (step.centre == -1 && wantedCentre == composedName(UngroupedCentre))
            ungrouped = &step;
    }
    return ungrouped ? ungrouped : inCentre;
}

std::optional<QByteArray> classroomFile(const StorePlan& plan, const QString& centre,
                                        const QString& classroom) {
    const StorePlan::Step* step = classroomStep(plan, centre, classroom);
    return step ? std::optional(step->file) : std::nullopt;
}

QString centreOf(const StorePlan& plan, const StorePlan::Step& step) {
    return step.centre < 0 ? UngroupedCentre : plan.centres[step.centre];
}

std::vector<qsizetype> classroomFilesByPlace(const StorePlan& plan) {
    std::vector<qsizetype> files(size_t(plan.centres.size()) + 1);
    for (const StorePlan::Step& step : plan.steps)
        if (!step.file.isEmpty())
            ++files[size_t(step.centre + 1)];
    return files;
}

CatalogueSources catalogueSources(const StorePlan& plan) {
    std::vector<QHash<QString, size_t>> folders(size_t(plan.centres.size()));
    QHash<QString, size_t> ungrouped;
    // Sized first: a centre of hundreds of classrooms is otherwise rehashed as it grows.
    const std::vector<qsizetype> files = classroomFilesByPlace(plan);
    ungrouped.reserve(files[0]);
    for (size_t i = 0; i < folders.size(); ++i)
        folders[i].reserve(files[i + 1]);
    for (size_t i = 0; i < plan.steps.size(); ++i) {
        const StorePlan::Step& step = plan.steps[i];
        if (!step.file.isEmpty())
            (step.centre < 0 ? ungrouped : folders[size_t(step.centre)])[step.classroom] = i;
    }
    CatalogueSources sources;
    sources.insert(UngroupedCentre, {});
    for (int i = 0; i < plan.centres.size(); ++i)
        sources.insert(plan.centres[i], std::move(folders[size_t(i)]));
    sources[UngroupedCentre].insert(ungrouped);
    return sources;
}

PlanLines::PlanLines(const StorePlan& plan) : plan(plan), read(plan.steps.size()) {}

void PlanLines::done(size_t step, QStringList lines) {
    read[step] = std::move(lines);
    flush();
}

void PlanLines::flush() {
    while (printed < plan.steps.size()) {
        const StorePlan::Step& next = plan.steps[printed];
        if (next.file.isEmpty()) {
            base::printLine(next.line);
        } else if (read[printed]) {
            for (const QString& line : *read[printed])
                base::printLine(line);
            read[printed].reset();
        } else {
            return;
        }
        ++printed;
    }
}

SceneCatalogue readPlannedStore(const StorePlan& plan, int threads) {
    std::vector<size_t> steps;
    std::vector<const QByteArray*> files;
    for (size_t i = 0; i < plan.steps.size(); ++i)
        if (!plan.steps[i].file.isEmpty()) {
            steps.push_back(i);
            files.push_back(&plan.steps[i].file);
        }
    std::vector<QList<ManualPreset>> scenes(plan.steps.size());
    PlanLines lines(plan);
    readClassroomFiles(files, threads, [&](size_t index, ClassroomRead& read) {
        scenes[steps[index]] = std::move(read.scenes);
        lines.done(steps[index], std::move(read.lines));
    });
    lines.flush(); // a plan without files has lines too

    SceneCatalogue catalogue;
    const CatalogueSources sources = catalogueSources(plan);
    for (auto centre = sources.cbegin(); centre != sources.cend(); ++centre) {
        ClassroomMap& classrooms = catalogue[centre.key()];
        for (auto classroom = centre->cbegin(); classroom != centre->cend(); ++classroom)
            classrooms.insert(classroom.key(), std::move(scenes[*classroom]));
    }
    return catalogue;
}

std::optional<StorePlan> planExistingStore() {
    auto plan = planStore();
    if (plan)
        return plan;
    const QString store = documentsPath(PresetsFolder);
    std::error_code error;
    if (!store.isEmpty() &&
        fs::symlink_status(QFile::encodeName(store).toStdString(), error).type() ==
            fs::file_type::not_found)
        return StorePlan();
    base::printLine(QStringLiteral("No folder"));
    return std::nullopt;
}

std::optional<StorePlan> planCreatedStore(FolderListings* listings) {
    crearDirectorioSiNoExiste(PresetsFolder);
    auto plan = planStore(listings);
    if (!plan)
        base::printLine(QStringLiteral("No folder"));
    return plan;
}

SceneCatalogue scanStore(int threads) {
    const auto plan = planCreatedStore();
    if (!plan) {
        SceneCatalogue catalogue;
        catalogue.insert(UngroupedCentre, ClassroomMap());
        return catalogue;
    }
    return readPlannedStore(*plan, threads);
}

} // namespace scenes

SceneCatalogue obtenerPresets() {
    return scenes::scanStore(0);
}
