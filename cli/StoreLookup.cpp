#include "cli/StoreLookup.h"

#include "base/ConsoleLine.h"
#include "cli/Messages.h"
#include "cli/RowOutput.h"
#include "scenes/NameOrder.h"
#include "scenes/SameName.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <algorithm>
#include <cstdio>

namespace cli {
namespace {

// The names held at a level, as notFound lists them.
const char* const kCentres = QT_TRANSLATE_NOOP("Camctl", "centres: %1");
const char* const kClassrooms = QT_TRANSLATE_NOOP("Camctl", "classrooms: %1");

std::string noCentre(const CommandLine& line) {
    return filled(Camctl::tr("no centre \"%1\""), {line.arguments[0]});
}

std::string noClassroom(const CommandLine& line) {
    return filled(Camctl::tr("no classroom \"%1\" in centre \"%2\""),
                  {line.arguments[1], line.arguments[0]});
}

// Names as a script would type them back: quoted, escaped as in the rows of `scenes`.
QByteArray nameList(QStringList names) {
    names.removeDuplicates();
    if (names.isEmpty())
        return Camctl::tr("(none)").toUtf8();
    for (QString& name : names)
        name = u'"' + escapedField(name) + u'"';
    return names.join(QStringLiteral(", ")).toUtf8();
}

// The named centre's folder alone, or with a classroom named, perhaps just its file. A store
// folder that is not there holds no centre; nothing is made for a name that is not found.
std::optional<scenes::StorePlan> planNamedCentre(const QString& centre, int& failure,
                                                 const std::optional<QString>& classroom = {}) {
    auto plan =
        classroom ? scenes::planClassroomOnly(centre, *classroom) : scenes::planCentreOnly(centre);
    if (!plan)
        plan = scenes::planExistingStore();
    if (!plan)
        failure = kNoStoreFolder;
    return plan;
}

} // namespace

// Standard output carries results only; the store's diagnostic lines go to stderr.
void printToStderr(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// A name the store does not hold (`what`), then the names it does hold at that level.
int notFound(const std::string& what, const char* level, const QStringList& held) {
    std::fprintf(stderr, "%s\n", what.c_str());
    complain(QCoreApplication::translate("Camctl", level), {nameList(held).toStdString()});
    return kUsage;
}

// The centres and classrooms as the scan would give them, from the listings alone: no
// classroom file is read for them.
QStringList plannedCentres(const scenes::StorePlan& plan) {
    QStringList names = plan.centres;
    names.append(UngroupedCentre);
    names.removeDuplicates();
    scenes::sortCentreNames(names);
    return names;
}

QStringList plannedClassrooms(const scenes::StorePlan& plan, const QString& centre) {
    QStringList names;
    for (const scenes::StorePlan::Step& step : plan.steps)
        if (!step.file.isEmpty() &&
            scenes::classroomFile(plan, centre, step.classroom) == step.file)
            names.append(step.classroom);
    names.removeDuplicates();
    scenes::sortClassroomNames(names);
    return names;
}

// Lists the named centre's folder alone (the store folder for the ungrouped centre, or when
// the name needs looking up): a large store, or an unreadable folder of another centre, costs
// nothing here. Nothing when there is no such classroom; `failure` is then the exit status,
// its message printed.
std::optional<FoundClassroom> findClassroom(const CommandLine& line, int& failure) {
    const QString centre = QString::fromStdString(line.arguments[0]);
    const QString classroom = QString::fromStdString(line.arguments[1]);
    const auto plan = planNamedCentre(centre, failure, classroom);
    if (!plan)
        return std::nullopt;
    const scenes::StorePlan::Step* step = scenes::classroomStep(*plan, centre, classroom);
    if (step)
        return FoundClassroom{scenes::centreOf(*plan, *step), step->classroom, step->file};
    const QStringList centres = plannedCentres(*plan);
    if (std::none_of(centres.cbegin(), centres.cend(),
                     [&](const QString& held) { return scenes::sameName(held, centre); }))
        failure = notFound(noCentre(line), kCentres, centres);
    else
        failure = notFound(noClassroom(line), kClassrooms, plannedClassrooms(*plan, centre));
    return std::nullopt;
}

std::optional<QString> findCentre(const CommandLine& line, int& failure) {
    const QString centre = QString::fromStdString(line.arguments[0]);
    const auto plan = planNamedCentre(centre, failure);
    if (!plan)
        return std::nullopt;
    for (const QString& held : plannedCentres(*plan))
        if (scenes::sameName(held, centre))
            return held;
    failure = notFound(noCentre(line), kCentres, plannedCentres(*plan));
    return std::nullopt;
}

std::optional<qsizetype> findScene(const CommandLine& line, const QList<ManualPreset>& scenes) {
    if (const auto at = scenes::positionOfScene(scenes, QString::fromStdString(line.arguments[2])))
        return at;
    QStringList names;
    for (const ManualPreset& scene : scenes)
        names.append(scene.Name);
    notFound(filled(Camctl::tr("no scene \"%1\" in classroom \"%2\" of centre \"%3\""),
                    {line.arguments[2], line.arguments[1], line.arguments[0]}),
             QT_TRANSLATE_NOOP("Camctl", "scenes: %1"), names);
    return std::nullopt;
}

} // namespace cli
