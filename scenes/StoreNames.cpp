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
    // Index 0 is the ungrouped centre, i + 1 the centre folder i.
    const size_t places = size_t(plan->centres.size()) + 1;
    const std::vector<qsizetype> files = classroomFilesByPlace(*plan);
    // Every centre is in both maps before any classroom goes in, so that the places taken
    // here stay where they are: no lookup of its centre per classroom file. A folder named
    // like the ungrouped centre shares its maps with the ungrouped files.
    std::vector<ClassroomMap*> classrooms(places, nullptr);
    std::vector<QHash<QString, QByteArray>*> unreadFiles(places, nullptr);
    const auto place = [&](size_t slot, const QString& centre) {
        if (files[slot] > 0)
            unread[centre].reserve(files[slot]);
        catalogue[centre].reserve(files[slot]);
    };
    for (auto centre = lastOfName.cbegin(); centre != lastOfName.cend(); ++centre)
        place(size_t(*centre + 1), centre.key());
    place(0, UngroupedCentre);
    for (auto centre = lastOfName.cbegin(); centre != lastOfName.cend(); ++centre) {
        classrooms[size_t(*centre + 1)] = &catalogue[centre.key()];
        if (files[size_t(*centre + 1)] > 0)
            unreadFiles[size_t(*centre + 1)] = &unread[centre.key()];
    }
    classrooms[0] = &catalogue[UngroupedCentre];
    if (files[0] > 0)
        unreadFiles[0] = &unread[UngroupedCentre];
    const auto enter = [&](size_t slot, const StorePlan::Step& step) {
        classrooms[slot]->insert(step.classroom, {});
        unreadFiles[slot]->insert(step.classroom, step.file);
    };
    for (const StorePlan::Step& step : plan->steps)
        if (!step.file.isEmpty() && step.centre >= 0 &&
            classrooms[size_t(step.centre + 1)] != nullptr)
            enter(size_t(step.centre + 1), step);
    for (const StorePlan::Step& step : plan->steps)
        if (!step.file.isEmpty() && step.centre < 0)
            enter(0, step);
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
    // Copied first, since the erase destroys the entry it points to; erasing before the read means
    // one attempt per classroom, even if it yields no scenes.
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
