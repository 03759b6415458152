#include "scenes/StoreNames.h"

#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"

namespace scenes {

SceneCatalogue catalogueOfNames(UnreadFiles& unread, FolderListings* listings) {
    unread.clear();
    SceneCatalogue catalogue;
    const auto plan = planCreatedStore(listings);
    if (!plan) {
        catalogue.insert(UngroupedCentre, ClassroomMap());
        return catalogue;
    }
    PlanLines lines(*plan);
    const CatalogueSources sources = catalogueSources(*plan);
    for (auto centre = sources.cbegin(); centre != sources.cend(); ++centre) {
        ClassroomMap& classrooms = catalogue[centre.key()];
        if (centre->isEmpty())
            continue;
        classrooms.reserve(centre->size());
        QHash<QString, QByteArray>& files = unread[centre.key()];
        files.reserve(centre->size());
        for (auto classroom = centre->cbegin(); classroom != centre->cend(); ++classroom) {
            classrooms.insert(classroom.key(), {});
            files.insert(classroom.key(), plan->steps[*classroom].file);
        }
    }
    // The files' lines are not owed here: each is printed when its file is read.
    for (size_t i = 0; i < plan->steps.size(); ++i)
        if (!plan->steps[i].file.isEmpty())
            lines.done(i, {});
    lines.flush();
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
