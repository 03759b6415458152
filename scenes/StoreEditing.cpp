#include "scenes/StoreEditing.h"

#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace scenes {
namespace {

// A removal that failed because the item was already gone (removed from outside) leaves
// the disk as the user wanted it; the catalogue follows the disk either way.
StoreResult removeFromStore(const QString& path) {
    StoreResult result = eliminarDirectorio(path);
    if (!result && result.code == std::errc::no_such_file_or_directory)
        return {};
    return result;
}

// The file the scan reads into the classroom: NAME.presets, or another file of that name
// ("Aula 1.copia.presets") when there is none.
std::optional<QByteArray> fileReadInto(const QString& centre, const QString& classroom) {
    const auto plan = planCentreOnly(centre);
    return plan ? classroomFile(*plan, centre, classroom) : std::nullopt;
}

// The classroom's scenes as the catalogue holds them; nothing when it has no such classroom.
std::optional<QList<ManualPreset>> heldScenes(const SceneCatalogue& catalogue,
                                              const QString& centre, const QString& classroom) {
    const auto classrooms = catalogue.constFind(centre);
    if (classrooms == catalogue.cend() || !classrooms->contains(classroom))
        return std::nullopt;
    return classrooms->value(classroom);
}

} // namespace

bool isSceneName(const QString& name) {
    return !name.isEmpty();
}

bool isFolderName(const QString& name) {
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'.') &&
           !name.contains(QChar(0));
}

QString centreFolderPath(const QString& centre) {
    return PresetsFolder + u'/' + centre;
}

QString classroomFilePath(const QString& centre, const QString& classroom) {
    const QString folder = centre == UngroupedCentre ? PresetsFolder : centreFolderPath(centre);
    return folder + u'/' + classroom + QStringLiteral(".presets");
}

StoreResult addCentre(SceneCatalogue& catalogue, const QString& centre) {
    catalogue.insert(centre, ClassroomMap());
    StoreResult result = crearDirectorioSiNoExiste(centreFolderPath(centre));
    if (!result)
        catalogue.remove(centre);
    return result;
}

StoreResult removeCentre(SceneCatalogue& catalogue, const QString& centre) {
    ClassroomMap removed = catalogue.take(centre);
    StoreResult result = removeFromStore(centreFolderPath(centre));
    if (!result)
        catalogue.insert(centre, std::move(removed));
    return result;
}

StoreResult addClassroom(SceneCatalogue& catalogue, const QString& centre,
                         const QString& classroom) {
    catalogue[centre].insert(classroom, {});
    StoreResult result = PresetToFile(classroomFilePath(centre, classroom), {});
    if (!result)
        catalogue[centre].remove(classroom);
    return result;
}

StoreResult removeClassroom(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom) {
    const auto readFrom = fileReadInto(centre, classroom);
    QList<ManualPreset> removed = catalogue[centre].take(classroom);
    StoreResult result = removeFromStore(classroomFilePath(centre, classroom));
    // Left in place, the file the classroom came from would bring it back at the next start.
    if (result && readFrom) {
        std::error_code error;
        std::filesystem::remove(std::filesystem::path(readFrom->toStdString()), error);
        if (error && error != std::errc::no_such_file_or_directory)
            result = StoreResult::failure(QString::fromStdString(error.message()), error);
    }
    if (!result)
        catalogue[centre].insert(classroom, std::move(removed));
    return result;
}

StoreResult addScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                     const ManualPreset& scene) {
    QList<ManualPreset>& scenes = catalogue[centre][classroom];
    scenes.append(scene);
    StoreResult result = PresetToFile(classroomFilePath(centre, classroom), scenes);
    if (!result)
        scenes.removeLast();
    return result;
}

StoreResult removeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position) {
    QList<ManualPreset>& scenes = catalogue[centre][classroom];
    if (position < 0 || position >= scenes.size())
        return StoreResult::failure(QStringLiteral("there is no such scene"));
    ManualPreset removed = scenes.takeAt(position);
    StoreResult result = PresetToFile(classroomFilePath(centre, classroom), scenes);
    if (!result)
        scenes.insert(position, std::move(removed));
    return result;
}

bool reloadIfChangedOutside(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom) {
    const auto plan = planCentreOnly(centre);
    if (!plan)
        return false;
    const auto file = classroomFile(*plan, centre, classroom);
    const auto onDisk = file ? std::optional(readClassroomFile(*file)) : std::nullopt;
    const auto held = heldScenes(catalogue, centre, classroom);
    // Compared as the JSON the file carries: the record has no equality of its own.
    const auto json = [](const std::optional<QList<ManualPreset>>& scenes) {
        return scenes ? std::optional(presetsToJsonText(*scenes)) : std::nullopt;
    };
    if (json(onDisk) == json(held))
        return false;
    if (onDisk)
        catalogue[centre][classroom] = *onDisk;
    else
        catalogue[centre].remove(classroom);
    return true;
}

} // namespace scenes
