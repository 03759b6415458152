#include "scenes/StoreEditing.h"

#include "scenes/ClassroomBeforeChange.h"
#include "scenes/Documents.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreLock.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreTrash.h"

#include <QFile>

#include <QCoreApplication>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace scenes {
namespace {

// The store paths go into one removal in the trash, so that it can be undone. An item that
// is already gone (removed from outside) leaves the disk as the user wanted it.
StoreResult removeIntoTrash(const QList<QByteArray>& paths) {
    Removal removal;
    if (!removal)
        return StoreResult::failure(removal.reason());
    for (const QByteArray& path : paths) {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path.toStdString(), error)))
            continue;
        if (StoreResult taken = removal.take(path); !taken) {
            removal.finish();
            return taken;
        }
    }
    return removal.finish();
}

std::optional<QByteArray> nativeStorePath(const QString& relative) {
    const auto target = storeTarget(relative);
    return target ? std::optional(QFile::encodeName(*target)) : std::nullopt;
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

// The scenes a change starts from, as the disk holds them now: nothing, with `refusal`
// failed, when the classroom's file is there but cannot be read; nothing, with `refusal` left
// as it is, when the store has no such classroom. When the store folder cannot be listed, the
// classroom's own file is read by name, and the catalogue's scenes stand in for a file that
// is not there (the write that follows then reports its own failure).
std::optional<QList<ManualPreset>> currentScenes(const SceneCatalogue& catalogue,
                                                 const QString& centre, const QString& classroom,
                                                 StoreResult& refusal) {
    if (const auto plan = planCentreOnly(centre)) {
        const auto file = classroomFile(*plan, centre, classroom);
        return file ? scenesBeforeChange(*file, refusal) : std::nullopt;
    }
    const auto named = nativeStorePath(classroomFilePath(centre, classroom));
    if (!named)
        return heldScenes(catalogue, centre, classroom);
    bool missing = false;
    auto scenes = scenesBeforeChange(*named, refusal, &missing);
    return missing ? heldScenes(catalogue, centre, classroom) : scenes;
}

// Compared as the JSON the file carries: the record has no equality of its own.
bool sameScene(const ManualPreset& a, const ManualPreset& b) {
    return scenesToJsonText({a}) == scenesToJsonText({b});
}

StoreResult classroomGone(SceneCatalogue& catalogue, const QString& centre,
                          const QString& classroom) {
    catalogue[centre].remove(classroom);
    return StoreResult::outside(
        QCoreApplication::translate("StoreEditing",
                                    "the classroom \"%1\" is no longer in the store")
            .arg(classroom));
}

// changeScene with `beforeWrite` run once the change is made and before it is written; its
// failure refuses the change.
StoreResult changeSceneThen(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom, qsizetype position, const SceneChange& change,
                            const std::function<StoreResult()>& beforeWrite);

// Writes the classroom's new list; the catalogue takes it only when the disk did.
StoreResult writeScenes(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        const QList<ManualPreset>& scenes) {
    StoreResult result = PresetToFile(classroomFilePath(centre, classroom), scenes);
    if (result)
        catalogue[centre][classroom] = scenes;
    return result;
}

} // namespace

bool isSceneName(const QString& name) {
    // A name of blanks alone shows as nothing in a drop-down: an entry nobody can see.
    return !name.trimmed().isEmpty();
}

bool isFolderName(const QString& name) {
    return isSceneName(name) && !name.contains(u'/') && !name.contains(u'.') &&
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
    return withStoreLock([&] {
        catalogue.insert(centre, ClassroomMap());
        StoreResult result = crearDirectorioSiNoExiste(centreFolderPath(centre));
        if (!result)
            catalogue.remove(centre);
        return result;
    });
}

StoreResult removeCentre(SceneCatalogue& catalogue, const QString& centre) {
    return withStoreLock([&] {
        const auto folder = nativeStorePath(centreFolderPath(centre));
        if (!folder)
            return StoreResult::failure(noDocumentsFolder());
        ClassroomMap removed = catalogue.take(centre);
        StoreResult result = removeIntoTrash({*folder});
        if (!result)
            catalogue.insert(centre, std::move(removed));
        return result;
    });
}

StoreResult addClassroom(SceneCatalogue& catalogue, const QString& centre,
                         const QString& classroom) {
    return withStoreLock([&] {
        // One made from outside meanwhile keeps its scenes: the catalogue takes them instead of
        // an empty file going over them.
        StoreResult refusal;
        const auto plan = planCentreOnly(centre);
        const auto file = plan ? classroomFile(*plan, centre, classroom) : std::nullopt;
        if (file) {
            const auto scenes = scenesBeforeChange(*file, refusal);
            if (!scenes)
                return refusal;
            catalogue[centre][classroom] = *scenes;
            return StoreResult::outside(
                QCoreApplication::translate("StoreEditing",
                                            "the classroom \"%1\" is already in the store")
                    .arg(classroom));
        }
        return writeScenes(catalogue, centre, classroom, {});
    });
}

StoreResult removeClassroom(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom) {
    return withStoreLock([&] {
        const auto readFrom = fileReadInto(centre, classroom);
        const auto file = nativeStorePath(classroomFilePath(centre, classroom));
        if (!file)
            return StoreResult::failure(noDocumentsFolder());
        QList<QByteArray> files{*file};
        // Left in place, the file the classroom came from would bring it back at the next start.
        if (readFrom && *readFrom != *file)
            files.append(*readFrom);
        QList<ManualPreset> removed = catalogue[centre].take(classroom);
        StoreResult result = removeIntoTrash(files);
        if (!result)
            catalogue[centre].insert(classroom, std::move(removed));
        return result;
    });
}

StoreResult addScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                     const ManualPreset& scene) {
    return withStoreLock([&] {
        StoreResult refusal;
        auto scenes = currentScenes(catalogue, centre, classroom, refusal);
        if (!refusal)
            return refusal;
        if (!scenes)
            return classroomGone(catalogue, centre, classroom);
        scenes->append(scene);
        return writeScenes(catalogue, centre, classroom, *scenes);
    });
}

StoreResult removeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position) {
    // Held across the copy and the rewrite (the lock is taken again inside changeScene).
    return withStoreLock([&] {
        const auto file = nativeStorePath(classroomFilePath(centre, classroom));
        if (!file)
            return StoreResult::failure(noDocumentsFolder());
        Removal removal;
        if (!removal)
            return StoreResult::failure(removal.reason());
        // The bytes are kept for the undo only once the file has been read: an unreadable one is
        // refused before anything is copied from it.
        StoreResult result = changeSceneThen(
            catalogue, centre, classroom, position,
            [](QList<ManualPreset>& scenes, qsizetype at) {
                scenes.removeAt(at);
                return StoreResult();
            },
            [&] { return removal.keepBefore(*file); });
        if (!result) {
            removal.abandon();
            return result;
        }
        // The scene is removed whether or not the trash keeps it: that only loses the undo.
        removal.finish();
        return result;
    });
}

StoreResult changeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position, const SceneChange& change) {
    return changeSceneThen(catalogue, centre, classroom, position, change,
                           [] { return StoreResult(); });
}

namespace {

StoreResult changeSceneThen(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom, qsizetype position, const SceneChange& change,
                            const std::function<StoreResult()>& beforeWrite) {
    const auto held = heldScenes(catalogue, centre, classroom);
    if (!held || position < 0 || position >= held->size())
        return StoreResult::failure(QStringLiteral("there is no such scene"),
                                    std::make_error_code(std::errc::no_such_file_or_directory));
    const ManualPreset target = (*held)[position];
    return withStoreLock([&] {
        StoreResult refusal;
        auto scenes = currentScenes(catalogue, centre, classroom, refusal);
        if (!refusal)
            return refusal;
        if (!scenes)
            return classroomGone(catalogue, centre, classroom);
        // The scene where the catalogue had it or, when others were added or removed before it
        // meanwhile, the first one equal to it.
        qsizetype at =
            position < scenes->size() && sameScene((*scenes)[position], target) ? position : -1;
        for (qsizetype i = 0; at < 0 && i < scenes->size(); ++i)
            if (sameScene((*scenes)[i], target))
                at = i;
        if (at < 0) {
            catalogue[centre][classroom] = *scenes;
            return StoreResult::outside(
                QCoreApplication::translate("StoreEditing",
                                            "the scene \"%1\" is no longer in the store")
                    .arg(target.Name));
        }
        if (StoreResult refused = change(*scenes, at); !refused)
            return refused;
        if (StoreResult ready = beforeWrite(); !ready)
            return ready;
        return writeScenes(catalogue, centre, classroom, *scenes);
    });
}

} // namespace

} // namespace scenes
