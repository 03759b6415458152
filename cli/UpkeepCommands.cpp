/*
 * Changes stored scenes, classrooms and centres and turns each outcome into an exit status. A
 * change to a scene goes through findNamedScene, which reads one classroom from disk into a
 * catalogue of its own; the store function gets that catalogue with the scene's position, and
 * reported prints whatever it refuses. Each command sends the store's lines to stderr before its
 * first lookup. Only update needs the camera, and it may hand the whole request to a running
 * window instead.
 */
#include "cli/UpkeepCommands.h"

#include "cli/WindowCommands.h"

#include "base/ConsoleLine.h"
#include "cli/CameraCommands.h"
#include "cli/CommandTable.h"
#include "cli/Messages.h"
#include "cli/StoreLookup.h"
#include "scenes/ClassroomBeforeChange.h"
#include "scenes/SceneCapture.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreUpkeep.h"

namespace cli {
namespace {

// A refusal (bad or taken name, no such place) is a usage error; a write the disk did not
// take is the save's status. `what` is a form such as "the scene could not be moved: %1".
int reported(const scenes::StoreResult& result, const QString& what) {
    if (result)
        return kSuccess;
    complain(what, {reasonText(result.reason)});
    // A refusal marked changedOutside exits as not saved, since what was typed is not what stopped
    // it.
    return scenes::isRefusal(result) && !result.changedOutside ? kUsage : kNotSaved;
}

// The classroom and scene the first three arguments name, read from the disk.
struct FoundScene {
    FoundClassroom classroom;
    SceneCatalogue catalogue;
    // Zero-based index into the classroom's list; -1 only until findNamedScene has matched the
    // scene.
    qsizetype position = -1;
};

// A file that cannot be read is refused here, as the change would be (`what` says which).
std::optional<FoundScene> findNamedScene(const CommandLine& line, const QString& what,
                                         int& failure) {
    // On failure findClassroom has already printed its message and set the status, so nothing is
    // added here.
    const auto classroom = findClassroom(line, failure);
    if (!classroom)
        return std::nullopt;
    FoundScene found{*classroom, {}, -1};
    scenes::StoreResult refusal;
    const auto read = scenes::scenesBeforeChange(classroom->file, refusal);
    if (!read) {
        failure = reported(refusal, what);
        return std::nullopt;
    }
    // Keyed by the names as the store spells them, not as typed; callers must use
    // found.classroom's names to reach this same list.
    QList<ManualPreset>& held = found.catalogue[classroom->centre][classroom->classroom];
    held = *read;
    const auto at = findScene(line, held);
    if (!at) {
        // findScene prints the message but returns no status, so it is set here.
        failure = kUsage;
        return std::nullopt;
    }
    found.position = *at;
    return found;
}

} // namespace

int updateScene(const CommandLine& line) {
    const QJsonObject request{{"request", "update"},
                              {"centre", QString::fromStdString(line.arguments[0])},
                              {"classroom", QString::fromStdString(line.arguments[1])},
                              {"scene", QString::fromStdString(line.arguments[2])}};
    // With a camera named on the command line the window is not asked. Otherwise any answer from
    // it, a refusal included, ends the command; only when there is no answer does the work go on
    // here.
    if (!line.namesCamera())
        if (const auto status = throughWindow(request))
            return *status;
    base::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const QString what = Camctl::tr("the scene could not be updated: %1");
    // The scene is looked up before the camera is read, so a mistyped name fails without needing
    // the camera.
    auto found = findNamedScene(line, what, failure);
    if (!found)
        return failure;
    const ToolPosition read = readToolPosition(line);
    // The camera is dereferenced below only once the status is success.
    if (read.status != kSuccess)
        return read.status;
    return reported(updateToPosition(found->catalogue, found->classroom.centre,
                                     found->classroom.classroom, found->position, read.position,
                                     recordedCamera(*read.camera)),
                    what);
}

// The last argument is the new name and the number of arguments picks the level: "rename A B"
// renames centre A, "rename A R B" classroom R in A, and "rename A R S B" scene S in R. The table
// row gives no fixed count, so the range is checked here before any argument is read.
int renameEntry(const CommandLine& line) {
    const size_t count = line.arguments.size();
    if (count < 2 || count > 4)
        return usageError(line.command);
    const QString newName = QString::fromStdString(line.arguments.back());
    base::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    if (count == 2) {
        const auto centre = findCentre(line, failure);
        if (!centre)
            return failure;
        // The catalogue holds just the centre's name with no classrooms, as none were read; the
        // same goes for the empty classroom below.
        SceneCatalogue catalogue{{*centre, {}}};
        return reported(scenes::renameCentre(catalogue, *centre, newName),
                        Camctl::tr("the centre could not be renamed: %1"));
    }
    if (count == 3) {
        const auto found = findClassroom(line, failure);
        if (!found)
            return failure;
        SceneCatalogue catalogue;
        catalogue[found->centre][found->classroom] = {};
        return reported(
            scenes::renameClassroom(catalogue, found->centre, found->classroom, newName),
            Camctl::tr("the classroom could not be renamed: %1"));
    }
    const QString what = Camctl::tr("the scene could not be renamed: %1");
    // Only the first three arguments are used for the lookup; the fourth is the new name.
    auto found = findNamedScene(line, what, failure);
    if (!found)
        return failure;
    return reported(scenes::renameScene(found->catalogue, found->classroom.centre,
                                        found->classroom.classroom, found->position, newName),
                    what);
}

int reorderScene(const CommandLine& line) {
    base::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const QString what = Camctl::tr("the scene could not be moved: %1");
    auto found = findNamedScene(line, what, failure);
    if (!found)
        return failure;
    // Counted from the list just read from disk, and at least 1, since the scene was found in it.
    const qsizetype count =
        found->catalogue[found->classroom.centre][found->classroom.classroom].size();
    const auto place = parseUnsigned(line.arguments[3], uint64_t(count));
    if (!place || *place < 1) {
        complain(Camctl::tr("POSITION must be a whole number from 1 to %1"),
                 {std::to_string(count)});
        return kUsage;
    }
    // Places are typed from 1 and stored from 0: in a classroom of 5 scenes, 1 becomes index 0 and
    // 5 becomes index 4, while 0 was refused above.
    return reported(scenes::moveScene(found->catalogue, found->classroom.centre,
                                      found->classroom.classroom, found->position,
                                      qsizetype(*place) - 1),
                    what);
}

std::span<const Command> upkeepCommands() {
    static const Command rows[] = {
        {"update", "CENTRE CLASSROOM SCENE", 3,
         QT_TRANSLATE_NOOP(
             "Camctl",
             "store the camera's position in an existing scene,\nwhich keeps its name and place"),
         updateScene, true, false, StoreAccess::OneClassroom},
        {"rename", "CENTRE [CLASSROOM [SCENE]] NEW", -1,
         QT_TRANSLATE_NOOP("Camctl",
                           "rename the last level named: a centre, a\nclassroom or a scene"),
         renameEntry, false, false, StoreAccess::OneClassroom},
        {"reorder", "CENTRE CLASSROOM SCENE POSITION", 4,
         QT_TRANSLATE_NOOP("Camctl", "move a scene to a place in its classroom\n(1 is the first)"),
         reorderScene, false, false, StoreAccess::OneClassroom},
    };
    return rows;
}

} // namespace cli
