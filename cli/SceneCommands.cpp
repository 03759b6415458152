#include "cli/SceneCommands.h"

#include "cli/CommandTable.h"

#include "bridge/PositionService.h"
#include "cli/JsonOutput.h"
#include "cli/WindowCommands.h"
#include "scenes/ConsoleLine.h"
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
#include <cstdio>
#include <optional>
#include <utility>

namespace cli {
namespace {

// Standard output carries results only; the store's diagnostic lines go to stderr.
void printToStderr(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// Names typed in a shell and names on disk may be composed differently ("á" as one
// character or two).
bool sameName(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

} // namespace

// A name may hold any character; these four would break the rows or make the escapes
// ambiguous.
QString escapedField(const QString& name) {
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\t':
            text += QLatin1String("\\t");
            break;
        case '\n':
            text += QLatin1String("\\n");
            break;
        case '\r':
            text += QLatin1String("\\r");
            break;
        case '\\':
            text += QLatin1String("\\\\");
            break;
        default:
            text += c;
        }
    }
    return text;
}

namespace {

// Names as a script would type them back: quoted, escaped as in the rows of `scenes`.
QByteArray nameList(QStringList names) {
    names.removeDuplicates();
    if (names.isEmpty())
        return "(none)";
    for (QString& name : names)
        name = u'"' + escapedField(name) + u'"';
    return names.join(QStringLiteral(", ")).toUtf8();
}

// A name the store does not hold (`what`), then the names it does hold at that level.
int notFound(const std::string& what, const char* level, const QStringList& held) {
    std::fprintf(stderr, "%s\n%s: %s\n", what.c_str(), level, nameList(held).constData());
    return kUsage;
}

std::string noCentre(const CommandLine& line) {
    return "no centre \"" + line.arguments[0] + '"';
}

std::string noClassroom(const CommandLine& line) {
    return "no classroom \"" + line.arguments[1] + "\" in centre \"" + line.arguments[0] + '"';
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

// A classroom named on the command line, with the centre and classroom names as the store
// spells them and the one file the scan would read into it.
struct FoundClassroom {
    QString centre, classroom;
    QByteArray file;
};

// Lists the named centre's folder alone (the store folder for the ungrouped centre, or when
// the name needs looking up): a large store, or an unreadable folder of another centre, costs
// nothing here. Nothing when there is no such classroom; `failure` is then the exit status,
// its message printed.
std::optional<FoundClassroom> findClassroom(const CommandLine& line, int& failure) {
    const QString centre = QString::fromStdString(line.arguments[0]);
    const QString classroom = QString::fromStdString(line.arguments[1]);
    auto plan = scenes::planCentreOnly(centre);
    // Only a store folder that is not there is worth creating (and announcing).
    if (!plan && crearDirectorioSiNoExiste(PresetsFolder))
        plan = scenes::planCentreOnly(centre);
    if (!plan) {
        scenes::printLine(QStringLiteral("No folder"));
        failure = kNoStoreFolder;
        return std::nullopt;
    }
    const scenes::StorePlan::Step* step = scenes::classroomStep(*plan, centre, classroom);
    if (step)
        return FoundClassroom{scenes::centreOf(*plan, *step), step->classroom, step->file};
    const QStringList centres = plannedCentres(*plan);
    if (std::none_of(centres.cbegin(), centres.cend(),
                     [&](const QString& held) { return sameName(held, centre); }))
        failure = notFound(noCentre(line), "centres", centres);
    else
        failure = notFound(noClassroom(line), "classrooms", plannedClassrooms(*plan, centre));
    return std::nullopt;
}

// CENTRE CLASSROOM SCENE as the window's request `name`.
QJsonObject namedRequest(const char* name, const CommandLine& line) {
    return {{"request", name},
            {"centre", QString::fromStdString(line.arguments[0])},
            {"classroom", QString::fromStdString(line.arguments[1])},
            {"scene", QString::fromStdString(line.arguments[2])}};
}

} // namespace

int listScenes(const CommandLine& line) {
    scenes::ScopedLineSink toStderr(printToStderr);
    const auto plan = scenes::planCreatedStore();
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
                    rows += QJsonDocument(QJsonObject{{"centre", centre},
                                                      {"classroom", classroom},
                                                      {"scene", scene.Name},
                                                      {"pan", qint64(scene.Pan)},
                                                      {"tilt", qint64(scene.Tilt)},
                                                      {"zoom", qint64(scene.Zoom)}})
                                .toJson(QJsonDocument::Compact);
                }
            } else {
                const QByteArray place =
                    escapedField(centre).toUtf8() + '\t' + escapedField(classroom).toUtf8() + '\t';
                for (const ManualPreset& scene : scenes)
                    rows += place + escapedField(scene.Name).toUtf8() + '\t' +
                            QByteArray::number(scene.Pan) + '\t' + QByteArray::number(scene.Tilt) +
                            '\t' + QByteArray::number(scene.Zoom) + '\n';
            }
            std::fwrite(rows.constData(), 1, size_t(rows.size()), stdout);
        });
    if (line.json)
        std::fputs("]\n", stdout);
    return kSuccess;
}

int recallScene(const CommandLine& line) {
    const QString name = QString::fromStdString(line.arguments[2]);
    if (const auto status = throughWindow(namedRequest("recall", line)))
        return *status;
    scenes::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const auto found = findClassroom(line, failure);
    if (!found)
        return failure;
    QStringList sceneNames;
    // The first of several scenes with one name, as the scene picker lists them.
    for (const ManualPreset& scene : scenes::readClassroomFile(found->file)) {
        if (sameName(scene.Name, name)) {
            recallPosition(scene.Pan, scene.Tilt, scene.Zoom);
            return kSuccess;
        }
        sceneNames.append(scene.Name);
    }
    return notFound("no scene \"" + line.arguments[2] + "\" in classroom \"" + line.arguments[1] +
                        "\" of centre \"" + line.arguments[0] + '"',
                    "scenes", sceneNames);
}

int saveScene(const CommandLine& line) {
    const QString name = QString::fromStdString(line.arguments[2]);
    if (!scenes::isSceneName(name)) {
        std::fprintf(stderr, "a scene name cannot be empty\n");
        return kUsage;
    }
    if (const auto status = throughWindow(namedRequest("save", line)))
        return *status;
    scenes::ScopedLineSink toStderr(printToStderr);
    int failure = kSuccess;
    const auto found = findClassroom(line, failure);
    if (!found)
        return failure;
    SceneCatalogue catalogue;
    catalogue[found->centre][found->classroom] = scenes::readClassroomFile(found->file);
    const scenes::StoreResult result =
        storeCurrentPosition(catalogue, found->centre, found->classroom, name);
    if (!result) {
        std::fprintf(stderr, "the scene could not be saved: %s\n",
                     result.reason.toUtf8().constData());
        return kNotSaved;
    }
    return kSuccess;
}

std::span<const Command> sceneCommands() {
    static const Command rows[] = {
        {"scenes", "", 0,
         "every stored scene: centre, classroom, scene,\npan, tilt, zoom (tab-separated; a tab, "
         "newline,\ncarriage return or backslash in a name is\nwritten \\t, \\n, \\r, \\\\)",
         listScenes, false, true, StoreAccess::Whole},
        {"recall", "CENTRE CLASSROOM SCENE", 3, "drive the camera to a stored scene", recallScene,
         false, false, StoreAccess::OneClassroom},
        {"save", "CENTRE CLASSROOM SCENE", 3,
         "store the camera's position as a new scene at the\nend of an existing classroom",
         saveScene, false, false, StoreAccess::OneClassroom},
    };
    return rows;
}

} // namespace cli
