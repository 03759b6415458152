#include "cli/SceneCommands.h"

#include "cli/CommandTable.h"

#include "bridge/PositionService.h"
#include "cli/JsonOutput.h"
#include "scenes/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/NameOrder.h"
#include "scenes/SceneCapture.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreScan.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

namespace cli {
namespace {

// Standard output carries results only; the store's diagnostic lines go to stderr.
void printToStderr(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

SceneCatalogue readStore() {
    scenes::ScopedLineSink toStderr(printToStderr);
    return obtenerPresets();
}

// In the window's picker order, so the listing reads like the window.
QStringList centreNames(const SceneCatalogue& catalogue) {
    QStringList names = catalogue.keys();
    scenes::sortCentreNames(names);
    return names;
}

QStringList classroomNames(const ClassroomMap& classrooms) {
    QStringList names = classrooms.keys();
    scenes::sortClassroomNames(names);
    return names;
}

// Names typed in a shell and names on disk may be composed differently ("á" as one
// character or two).
bool sameName(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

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

// The catalogue's own spelling of a name typed in a shell, or nothing.
template <typename Map> std::optional<QString> storedName(const Map& map, const QString& typed) {
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        if (sameName(entry.key(), typed))
            return entry.key();
    return std::nullopt;
}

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

// The scan answers an unlistable store folder with an empty catalogue (and "No folder"),
// which a script could not tell from an empty store.
bool storeFolderListed() {
    const QString folder = scenes::documentsPath(PresetsFolder);
    if (folder.isEmpty())
        return false;
    std::error_code error;
    std::filesystem::directory_iterator listing(QFile::encodeName(folder).toStdString(), error);
    return !error;
}

} // namespace

int listScenes(const CommandLine& line) {
    const SceneCatalogue catalogue = readStore();
    if (!storeFolderListed())
        return kNoStoreFolder;
    QJsonArray rows;
    for (const QString& centre : centreNames(catalogue)) {
        const ClassroomMap& classrooms = catalogue[centre];
        for (const QString& classroom : classroomNames(classrooms))
            for (const ManualPreset& scene : classrooms[classroom]) {
                if (line.json) {
                    rows.append(QJsonObject{{"centre", centre},
                                            {"classroom", classroom},
                                            {"scene", scene.Name},
                                            {"pan", qint64(scene.Pan)},
                                            {"tilt", qint64(scene.Tilt)},
                                            {"zoom", qint64(scene.Zoom)}});
                    continue;
                }
                const QString row =
                    QStringList{escapedField(centre),        escapedField(classroom),
                                escapedField(scene.Name),    QString::number(scene.Pan),
                                QString::number(scene.Tilt), QString::number(scene.Zoom)}
                        .join('\t');
                std::printf("%s\n", row.toUtf8().constData());
            }
    }
    if (line.json)
        printJson(rows);
    return kSuccess;
}

int recallScene(const CommandLine& line) {
    const QString centre = QString::fromStdString(line.arguments[0]);
    const QString classroom = QString::fromStdString(line.arguments[1]);
    const QString name = QString::fromStdString(line.arguments[2]);
    scenes::ScopedLineSink toStderr(printToStderr);
    crearDirectorioSiNoExiste(PresetsFolder);
    const auto plan = scenes::planStore();
    if (!plan) {
        scenes::printLine(QStringLiteral("No folder"));
        return kNoStoreFolder;
    }
    // Only the one file the scan would hold for the classroom is read.
    const auto file = scenes::classroomFile(*plan, centre, classroom);
    if (!file) {
        const QStringList centres = plannedCentres(*plan);
        if (std::none_of(centres.cbegin(), centres.cend(),
                         [&](const QString& held) { return sameName(held, centre); }))
            return notFound(noCentre(line), "centres", centres);
        return notFound(noClassroom(line), "classrooms", plannedClassrooms(*plan, centre));
    }
    QStringList sceneNames;
    // The first of several scenes with one name, as the scene picker lists them.
    for (const ManualPreset& scene : scenes::readClassroomFile(*file)) {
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
    scenes::ScopedLineSink toStderr(printToStderr);
    SceneCatalogue catalogue = obtenerPresets();
    const auto centre = storedName(catalogue, QString::fromStdString(line.arguments[0]));
    if (!centre)
        return notFound(noCentre(line), "centres", centreNames(catalogue));
    const auto classroom =
        storedName(catalogue[*centre], QString::fromStdString(line.arguments[1]));
    if (!classroom)
        return notFound(noClassroom(line), "classrooms", classroomNames(catalogue[*centre]));
    const scenes::StoreResult result = storeCurrentPosition(catalogue, *centre, *classroom, name);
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
         listScenes, false, true},
        {"recall", "CENTRE CLASSROOM SCENE", 3, "drive the camera to a stored scene", recallScene},
        {"save", "CENTRE CLASSROOM SCENE", 3,
         "store the camera's position as a new scene at the\nend of an existing classroom",
         saveScene},
    };
    return rows;
}

} // namespace cli
