#include "scenes/StoreNames.h"

#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"

#include "base/ConsoleLine.h"

#include <vector>

namespace scenes {

SceneCatalogue catalogueOfNames(UnreadFiles& unread, FolderListings* listings) {
    unread.clear();
    SceneCatalogue catalogue;
    catalogue.insert(UngroupedCentre, ClassroomMap());
    const auto plan = planCreatedStore(listings);
    if (!plan)
        return catalogue;
    // What catalogueSources gives, built in place: thousands of classrooms are named here
    // before the first frame. A later centre folder of a name stands for the earlier ones, a
    // later file for a classroom's earlier ones, and the ungrouped files win over a folder
    // named like the ungrouped centre.
    QHash<QString, int> lastOfName;
    for (int i = 0; i < plan->centres.size(); ++i)
        lastOfName.insert(plan->centres[i], i);
    std::vector<qsizetype> files(size_t(plan->centres.size()) + 1);
    for (const StorePlan::Step& step : plan->steps)
        if (!step.file.isEmpty())
            ++files[size_t(step.centre + 1)];
    for (auto centre = lastOfName.cbegin(); centre != lastOfName.cend(); ++centre) {
        catalogue[centre.key()].reserve(files[size_t(*centre + 1)]);
        if (files[size_t(*centre + 1)] > 0)
            unread[centre.key()].reserve(files[size_t(*centre + 1)]);
    }
    const auto enter = [&](const QString& centre, const StorePlan::Step& step) {
        catalogue[centre].insert(step.classroom, {});
        unread[centre].insert(step.classroom, step.file);
    };
    for (const StorePlan::Step& step : plan->steps)
        if (!step.file.isEmpty() && step.centre >= 0 &&
            lastOfName.value(plan->centres[step.centre]) == step.centre)
            enter(plan->centres[step.centre], step);
    for (const StorePlan::Step& step : plan->steps)
        if (!step.file.isEmpty() && step.centre < 0)
            enter(UngroupedCentre, step);
    // The files' own lines are not owed here: each is printed when its file is read.
    for (const StorePlan::Step& step : plan->steps)
        if (step.file.isEmpty())
            base::printLine(step.line);
    return catalogue;
}

bool isUnread(const UnreadFiles& unread, const QString& centre, const QString& classroom) {
    const auto classrooms = unread.constFind(centre);
    return classrooms != unread.cend() && classrooms->contains(classroom);
}

void readIfUnread(SceneCatalogue& catalogue, UnreadFiles& unread, const QString& centre,
                  const QString& classroom) {
    const auto classrooms = unread.find(centre);
    if (classrooms == unread.end())
        return;
    const auto file = classrooms->constFind(classroom);
    if (file == classrooms->cend())
        return;
    const QByteArray path = *file;
    classrooms->erase(file);
    if (classrooms->isEmpty())
        unread.erase(classrooms);
    // A classroom removed meanwhile is not brought back.
    const auto held = catalogue.find(centre);
    if (held != catalogue.end() && held->contains(classroom))
        (*held)[classroom] = readClassroomFile(path);
}

} // namespace scenes
