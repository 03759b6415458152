#include "cli/SceneCommands.h"

#include "cli/CameraCommands.h"
#include "cli/CommandTable.h"
#include "cli/StoreLookup.h"

#include "base/ConsoleLine.h"
#include "bridge/PositionService.h"
#include "cli/JsonOutput.h"
#include "cli/Messages.h"
#include "cli/RowOutput.h"
#include "cli/WindowCommands.h"
#include "scenes/ClassroomBeforeChange.h"
#include "scenes/Documents.h"
#include "scenes/NameOrder.h"
#include "scenes/SceneCapture.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreStream.h"

#include <QFile>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <utility>

namespace cli {
namespace {

// CENTRE CLASSROOM SCENE as the window's request `name`.
QJsonObject namedRequest(const char* name, const CommandLine& line) {
    return {{"request", name},
            {"centre", QString::fromStdString(line.arguments[0])},
            {"classroom", QString::fromStdString(line.arguments[1])},
            {"scene", QString::fromStdString(line.arguments[2])}};
}

} // namespace

int listScenes(const CommandLine& line) {
    base::ScopedLineSink toStderr(printToStderr);
    const auto plan = scenes::planExistingStore();
    if (!plan)
        return kNoStoreFolder;
    // Each classroom's rows go out as soon as it is read, so the listing of a store of any
    // size holds a few classrooms at a time.
    bool first = true;
    if (line.json)
        std::fputc('[', stdout);
    scenes::streamPlannedStore(
        *plan, 0,
        [&](const QString& centre, const QString& classroom, const QList<ManualPreset>& scenes) {
            QByteArray rows;
            if (line.json) {
                for (const ManualPreset& scene : scenes) {
                    if (!std::exchange(first, false))
                        rows += ',';
                    rows += QJsonDocument(jsonOfScene(centre, classroom, scene))
                                .toJson(QJsonDocument::Compact);
                }
            } else {
                // Appended in place: at 10,000 classrooms the rows are a part of the time
                // worth counting.
                const QByteArray place =
                    escapedField(centre).toUtf8() + '\t' + escapedField(classroom).toUtf8() + '\t';
                rows.reserve(scenes.size() * (place.size() + 64));
                for (const ManualPreset& scene : scenes) {
                    rows += place;
                    rows += escapedField(scene.Name).toUtf8();
                    for (const qint64 number : {scene.Pan, scene.Tilt, scene.Zoom}) {
                        char digits[24];
                        const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
                        rows += '\t';
                        rows.append(digits, end - digits);
                    }
                    rows += '\n';
                }
            }
            std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
        });
    if (line.json)
        std::fputs("]\n", stdout);
    // The listing is complete but for those folders, each named by its "cant read…" line.
    return plan->unreadableFolders.isEmpty() ? kSuccess : kNoStoreFolder;
}

int recallScene(const CommandLine& line) {
    if (!line.namesCamera())
        if (const auto status = throughWindow(namedRequest("recall", line)))
            return *status;
    base::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const auto found = findClassroom(line, failure);
    if (!found)
        return failure;
    // The first of several scenes with one name, as the scene picker lists them.
    const QList<ManualPreset> held = scenes::readClassroomFile(found->file);
    const auto at = findScene(line, held);
    if (!at)
        return kUsage;
    auto camera = toolSession(line);
    if (!camera)
        return kNoCamera;
    const CameraOutcome recalled = recallStoredScene(*camera, held[*at]);
    return recalled ? kSuccess : cameraFailureStatus(recalled.failure());
}

int saveScene(const CommandLine& line) {
    const QString name = QString::fromStdString(line.arguments[2]);
    if (!scenes::isSceneName(name)) {
        complain(Camctl::tr("a scene name cannot be empty"));
        return kUsage;
    }
    if (!line.namesCamera())
        if (const auto status = throughWindow(namedRequest("save", line)))
            return *status;
    base::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const auto found = findClassroom(line, failure);
    if (!found)
        return failure;
    // The file is read as the change will read it, so that one that cannot be read is
    // refused before the camera is asked.
    scenes::StoreResult result;
    const auto held = scenes::scenesBeforeChange(found->file, result);
    if (held) {
        SceneCatalogue catalogue;
        catalogue[found->centre][found->classroom] = *held;
        // Read before anything is added: a camera that cannot be reached stores nothing.
        const ToolPosition read = readToolPosition(line);
        if (read.status != kSuccess)
            return read.status;
        result = scenes::addScene(catalogue, found->centre, found->classroom,
                                  sceneAt(name, read.position, *read.camera));
    }
    if (!result) {
        complain(Camctl::tr("the scene could not be saved: %1"), {reasonText(result.reason)});
        return kNotSaved;
    }
    return kSuccess;
}

std::span<const Command> sceneCommands() {
    static const Command rows[] = {
        {"scenes", "", 0,
         QT_TRANSLATE_NOOP(
             "Camctl",
             "every stored scene: centre, classroom, scene,\npan, tilt, zoom (tab-separated; a "
             "tab, "
             "newline,\ncarriage return or backslash in a name is\nwritten \\t, \\n, \\r, \\\\)"),
         listScenes, false, true, StoreAccess::Whole},
        {"recall", "CENTRE CLASSROOM SCENE", 3,
         QT_TRANSLATE_NOOP("Camctl", "drive the camera to a stored scene"), recallScene, true,
         false, StoreAccess::OneClassroom},
        {"save", "CENTRE CLASSROOM SCENE", 3,
         QT_TRANSLATE_NOOP(
             "Camctl",
             "store the camera's position as a new scene at the\nend of an existing classroom"),
         saveScene, true, false, StoreAccess::OneClassroom},
    };
    return rows;
}

} // namespace cli
