/*
 * Edits scenes in place and renames classrooms and centres, keeping the catalogue in memory and
 * the files on disk in step. Scene edits give changeScene() a small function that alters the
 * classroom's list and may refuse. Renames first check the new name, then under the store lock
 * look for a clash, do a single rename on the disk and move the catalogue's key only if it worked.
 * Refusals carry one of three error codes, which isRefusal() tells apart from failed writes.
 */
#include "scenes/StoreUpkeep.h"

#include "scenes/Documents.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreLock.h"
#include "scenes/StoreScan.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

namespace scenes {
namespace {

// The code matters more than the text: isRefusal() recognises just three, so a refusal given any
// other would be taken for a failed write.
StoreResult refused(const char* why, std::errc code) {
    return StoreResult::failure(QString::fromUtf8(why), std::make_error_code(code));
}

StoreResult noSuchClassroom() {
    return refused("there is no such classroom", std::errc::no_such_file_or_directory);
}

// Anything there, a dangling link included; a name the system cannot look up (too long) is
// left for the rename itself to report.
bool pathTaken(const QByteArray& nativePath) {
    // On a lookup error the status is of unknown type, which exists() answers with false; that is
    // why `error` is not looked at.
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(nativePath.toStdString(), error));
}

// One rename(2): a folder or file keeps everything in it, and nothing is copied.
StoreResult renamePath(const QByteArray& from, const QByteArray& to) {
    // rename(2) would replace an existing file without a word, so the name is checked first. The
    // two steps are separate, so callers hold the store lock across both.
    if (pathTaken(to))
        return refused("the new name is already taken", std::errc::file_exists);
    if (std::rename(from.constData(), to.constData()) != 0) {
        // errno is read at once, before another call can change it.
        const std::error_code code(errno, std::generic_category());
        return StoreResult::failure(QString::fromStdString(code.message()), code);
    }
    return {};
}

// No value when the store has no place for the path; the renames report that as a missing
// documents folder.
std::optional<QByteArray> nativeTarget(const QString& relative) {
    const auto target = storeTarget(relative);
    return target ? std::optional(QFile::encodeName(*target)) : std::nullopt;
}

} // namespace

// The comparison goes through the error category, so a code built from errno matches as well:
// ENOENT from a rename reads as a refusal.
bool isRefusal(const StoreResult& result) {
    return !result &&
           (result.code == std::errc::invalid_argument || result.code == std::errc::file_exists ||
            result.code == std::errc::no_such_file_or_directory);
}

StoreResult replaceScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                         qsizetype position, const ManualPreset& scene) {
    // The function indexes without a check of its own, so it counts on being handed a position
    // inside the list.
    return changeScene(catalogue, centre, classroom, position,
                       [&scene](QList<ManualPreset>& scenes, qsizetype at) {
                           scenes[at] = scene;
                           return StoreResult();
                       });
}

StoreResult renameScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position, const QString& newName) {
    // Checked before changeScene() is called, so a bad name touches neither the catalogue nor the
    // disk.
    if (!isSceneName(newName))
        return refused("a scene name cannot be empty", std::errc::invalid_argument);
    return changeScene(catalogue, centre, classroom, position,
                       [&newName](QList<ManualPreset>& scenes, qsizetype at) {
                           scenes[at].Name = newName;
                           return StoreResult();
                       });
}

StoreResult moveScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                      qsizetype from, qsizetype to) {
    return changeScene(catalogue, centre, classroom, from,
                       [to](QList<ManualPreset>& scenes, qsizetype at) {
                           // `to` can only be checked here, where the list is at hand. With three
                           // scenes 0 to 2 are allowed, and moving 0 to 2 turns A B C into B C A.
                           if (to < 0 || to >= scenes.size())
                               return refused("there is no such place in the classroom",
                                              std::errc::invalid_argument);
                           scenes.move(at, to);
                           return StoreResult();
                       });
}

StoreResult renameClassroom(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom, const QString& newName) {
    if (!isFolderName(newName))
        return refused("not a classroom name", std::errc::invalid_argument);
    return withStoreLock([&] {
        const auto classrooms = catalogue.constFind(centre);
        if (classrooms == catalogue.cend() || !classrooms->contains(classroom))
            return noSuchClassroom();
        // Giving a classroom the name it already has ends here too, as a name already taken.
        if (classrooms->contains(newName))
            return refused("there is already a classroom of that name", std::errc::file_exists);
        // The disk is asked as well as the catalogue, since another program may have added a file
        // the catalogue has not seen, perhaps under a file name that differs from the classroom's.
        const auto plan = planCentreOnly(centre);
        if (plan && classroomFile(*plan, centre, newName))
            return refused("there is already a classroom of that name", std::errc::file_exists);
        // The file the scan read the classroom from, which need not be NAME.presets.
        std::optional<QByteArray> from =
            plan ? classroomFile(*plan, centre, classroom) : std::nullopt;
        // Without a plan, or with no file found in it, the usual path for the name is tried.
        if (!from)
            from = nativeTarget(classroomFilePath(centre, classroom));
        const auto to = nativeTarget(classroomFilePath(centre, newName));
        if (!from || !to)
            return StoreResult::failure(noDocumentsFolder());
        StoreResult result = renamePath(*from, *to);
        // The catalogue is touched only after the rename worked, so a failure leaves nothing to
        // put back.
        if (result)
            catalogue[centre].insert(newName, catalogue[centre].take(classroom));
        return result;
    });
}

StoreResult renameCentre(SceneCatalogue& catalogue, const QString& centre, const QString& newName) {
    // The ungrouped centre's name is refused as a new name as well, since it stands for classrooms
    // with no centre folder.
    if (!isFolderName(newName) || newName == UngroupedCentre)
        return refused("not a centre name", std::errc::invalid_argument);
    if (centre == UngroupedCentre)
        return refused("the ungrouped centre has no folder to rename", std::errc::invalid_argument);
    if (!catalogue.contains(centre))
        return refused("there is no such centre", std::errc::no_such_file_or_directory);
    return withStoreLock([&] {
        if (catalogue.contains(newName))
            return refused("there is already a centre of that name", std::errc::file_exists);
        const auto from = nativeTarget(centreFolderPath(centre));
        const auto to = nativeTarget(centreFolderPath(newName));
        if (!from || !to)
            return StoreResult::failure(noDocumentsFolder());
        // The centre's folder moves with every file in it, so the catalogue's classrooms are
        // carried over whole under the new key.
        StoreResult result = renamePath(*from, *to);
        if (result)
            catalogue.insert(newName, catalogue.take(centre));
        return result;
    });
}

} // namespace scenes
