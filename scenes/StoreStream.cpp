/*
 * Turns a store plan into one reading order and passes each classroom on as its file is read.
 * Files that supply a classroom come first, sorted by centre and classroom, and the remaining
 * files follow. A position in that order therefore tells both which plan step the lines belong to
 * and whether there are scenes to hand over.
 */
#include "scenes/StoreStream.h"

#include "scenes/ClassroomReads.h"
#include "scenes/NameOrder.h"

#include <utility>
#include <vector>

namespace scenes {

void streamPlannedStore(const StorePlan& plan, int threads, const ClassroomSink& each) {
    const CatalogueSources sources = catalogueSources(plan);
    struct Shown {
        QString centre, classroom;
    };
    // Filled in step with the front of the reading order: with three classrooms and one losing
    // file there are three entries here and four steps, so index 3 delivers lines but no scenes.
    std::vector<Shown> shown;
    std::vector<size_t> steps; // the steps to read: those shown, in order, then the rest
    std::vector<bool> isShown(plan.steps.size(), false);
    QStringList centres = sources.keys();
    sortCentreNames(centres);
    for (const QString& centre : centres) {
        const QHash<QString, size_t>& classrooms = sources[centre];
        QStringList names = classrooms.keys();
        sortClassroomNames(names);
        for (const QString& classroom : names) {
            const size_t step = classrooms[classroom];
            shown.push_back({centre, classroom});
            steps.push_back(step);
            isShown[step] = true;
        }
    }
    for (size_t i = 0; i < plan.steps.size(); ++i)
        if (!plan.steps[i].file.isEmpty() && !isShown[i])
            steps.push_back(i);

    // These point into the plan's own steps, so the plan must stay unchanged until reading ends.
    std::vector<const QByteArray*> files;
    files.reserve(steps.size());
    for (const size_t step : steps)
        files.push_back(&plan.steps[step].file);
    PlanLines lines(plan);
    readClassroomFiles(files, threads, [&](size_t index, ClassroomRead& read) {
        lines.done(steps[index], std::move(read.lines));
        if (index < shown.size())
            each(shown[index].centre, shown[index].classroom, read.scenes);
    });
    lines.flush();
}

} // namespace scenes
