/*
 * Keeps centre plans and classroom scene lists in memory and hands them back while the stamps of
 * the folders or file they came from still match. Both lookups read the clock before the work and
 * keep a result only if its stamps had settled by then and the store or file did not change
 * meanwhile; otherwise the result is returned but not kept.
 */
#include "scenes/StoreCache.h"

#include "base/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"

#include <QFile>

namespace scenes {
namespace {

// A folder that can no longer be stamped gives an empty optional, which differs from any kept
// stamp and so counts as changed.
bool unchanged(const std::vector<std::pair<QByteArray, FileStamp>>& folders) {
    for (const auto& [folder, stamp] : folders)
        if (stampOf(folder) != stamp)
            return false;
    return true;
}

// The folders a centre's plan was made from: the store's (whose listing shows a centre folder
// made, removed or renamed) and each centre folder it lists.
std::vector<std::pair<QByteArray, std::optional<FileStamp>>>
foldersOf(const std::optional<StorePlan>& plan, const QByteArray& store) {
    // The store goes first: centrePlan() checks front() against the current store path.
    std::vector<std::pair<QByteArray, std::optional<FileStamp>>> folders{{store, stampOf(store)}};
    if (plan)
        for (const QString& centre : plan->centres) {
            const QByteArray folder = store + '/' + QFile::encodeName(centre);
            folders.emplace_back(folder, stampOf(folder));
        }
    return folders;
}

} // namespace

std::optional<StorePlan> StoreCache::centrePlan(const QString& centre) {
    const QString store = documentsPath(PresetsFolder);
    const QByteArray nativeStore = QFile::encodeName(store);
    if (const auto kept = plans.constFind(centre); kept != plans.cend() && !store.isEmpty() &&
                                                   kept->folders.front().first == nativeStore &&
                                                   unchanged(kept->folders))
        return kept->plan;
    const timespec before = stampClock();
    const auto beforeStore = stampOf(nativeStore);
    std::optional<StorePlan> plan = planCentreOnly(centre);
    if (store.isEmpty() || !beforeStore || stampOf(nativeStore) != beforeStore)
        return plan;
    KeptPlan kept{{}, plan};
    for (const auto& [folder, stamp] : foldersOf(plan, nativeStore)) {
        // Centre folders are stamped only after planning, so the clock reading has to catch one
        // changed meanwhile; a single unsettled folder leaves the plan unkept.
        if (!stamp || !settledBefore(*stamp, before))
            return plan;
        kept.folders.emplace_back(folder, *stamp);
    }
    if (plans.size() >= kMaxKept)
        plans.clear();
    plans.insert(centre, std::move(kept));
    return plan;
}

QList<ManualPreset> StoreCache::classroom(const QByteArray& file) {
    if (const auto kept = classrooms.constFind(file);
        kept != classrooms.cend() && stampOf(file) == kept->stamp)
        return kept->scenes;
    const timespec before = stampClock();
    const auto first = stampOf(file);
    QStringList lines;
    QList<ManualPreset> scenes;
    {
        base::ThreadLineCapture capture;
        scenes = readClassroomFile(file);
        lines = capture.lines;
    }
    for (const QString& line : lines)
        base::printLine(line);
    // A read that printed anything is not kept, so an unreadable file is read again, and its line
    // printed again, on the next call.
    if (lines.isEmpty() && first && first->exists && stampOf(file) == first &&
        settledBefore(*first, before)) {
        if (classrooms.size() >= kMaxKept)
            classrooms.clear();
        classrooms.insert(file, {*first, scenes});
    }
    return scenes;
}

} // namespace scenes
