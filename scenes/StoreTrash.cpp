/*
 * Gives each removal a folder of its own in the trash, and can put the newest one back. The
 * constructor makes that folder, take() renames paths into it, keepBefore() copies a file about to
 * be rewritten, and finish() copies the rewritten bytes and writes the manifest. The manifest
 * comes last and entries() lists only folders that have one, so a removal counts only once
 * complete. undoLastRemoval() compares the store with the manifest and the kept bytes, then moves
 * everything back. Undo and purge take the store lock themselves; the Removal methods do not.
 */
#include "scenes/StoreTrash.h"

#include "scenes/ClassroomBeforeChange.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreFileRead.h"
#include "scenes/StoreLock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace scenes {
namespace {

namespace fs = std::filesystem;

// What an entry holds. The items folder repeats the store's own layout, while before and after are
// single files, so one removal can cover many moved paths but only one rewritten file.
const char kManifest[] = "removal.json";
const char kItems[] = "items";
const char kBefore[] = "before";
const char kAfter[] = "after";

StoreResult fromError(const std::error_code& error) {
    return StoreResult::failure(QString::fromStdString(error.message()), error);
}

QByteArray storeFolder() {
    return QFile::encodeName(documentsPath(PresetsFolder));
}

fs::path trashFolder() {
    return fs::path(storeFolder().toStdString()) / kTrashFolderName;
}

// A path inside the store, relative to it; empty when it is not inside.
QString storeRelative(const QByteArray& path) {
    // Worked out from the text alone: links are not followed and nothing needs to exist. With the
    // store at /d/s, "/d/s/Norte/../Sur" gives "Sur" and "/d/x" gives "../x".
    const fs::path relative =
        fs::path(path.toStdString())
            .lexically_normal()
            .lexically_relative(fs::path(storeFolder().toStdString()).lexically_normal());
    const std::string text = relative.generic_string();
    // The store folder itself comes out as "." and is turned down too, so it can never be moved
    // into its own trash.
    if (relative.empty() || text == "." || text.starts_with(".."))
        return {};
    return QFile::decodeName(QByteArray::fromStdString(text));
}

fs::path inStore(const QString& relative) {
    return fs::path(storeFolder().toStdString()) / QFile::encodeName(relative).toStdString();
}

// No value when the file cannot be opened, which differs from the empty bytes of an empty file;
// the undo's comparison relies on that difference.
std::optional<QByteArray> readAll(const fs::path& path) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path.string())));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// A short write or a failed flush counts as a failure, so a cut manifest is not taken for a
// finished one.
bool writeAll(const fs::path& path, const QByteArray& bytes) {
    QFile file(QFile::decodeName(QByteArray::fromStdString(path.string())));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// Entries are named by the time they were made, so name order is age order.
std::vector<fs::path> entries() {
    std::vector<fs::path> found;
    std::error_code error;
    // With no trash folder the iterator starts at its end and the list is empty; the error is not
    // reported.
    for (const auto& entry : fs::directory_iterator(trashFolder(), error))
        if (entry.is_directory(error) && fs::exists(entry.path() / kManifest, error))
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

// The digits before the first dash are the milliseconds since 1970: "001700000000000-0a1b2c3d"
// gives 1700000000000.
QDateTime entryTime(const fs::path& entry) {
    const QString name = QFile::decodeName(QByteArray::fromStdString(entry.filename().string()));
    return QDateTime::fromMSecsSinceEpoch(name.section(u'-', 0, 0).toLongLong(), Qt::UTC);
}

} // namespace

bool isTrashName(const QString& name) {
    return name == QLatin1String(kTrashFolderName);
}

Removal::Removal() {
    std::error_code error;
    // The time is padded to 15 digits so that sorting names as text sorts them by age. The random
    // part keeps two removals made in the same millisecond apart.
    const QString name = QStringLiteral("%1-%2")
                             .arg(QDateTime::currentMSecsSinceEpoch(), 15, 10, QChar(u'0'))
                             .arg(QRandomGenerator::system()->generate(), 8, 16, QChar(u'0'));
    const fs::path path = trashFolder() / QFile::encodeName(name).toStdString();
    fs::create_directories(path / kItems, error);
    if (error) {
        // The message is taken first, because the next call overwrites `error`. That call removes
        // the trash folder only if it is empty, so earlier removals stay. `folder` is still empty
        // here, which makes the object test false.
        why = QString::fromStdString(error.message());
        fs::remove(trashFolder(), error);
        return;
    }
    folder = QByteArray::fromStdString(path.string());
}

// Needs a Removal that tests true: with `folder` empty the target would be a path relative to the
// working directory.
StoreResult Removal::take(const QByteArray& path) {
    const QString relative = storeRelative(path);
    if (relative.isEmpty())
        return StoreResult::failure(QStringLiteral("not inside the store"));
    // "Norte/Aula 1.presets" goes to items/Norte/Aula 1.presets, so the relative path is all an
    // undo needs to find both ends.
    const fs::path target =
        fs::path(folder.toStdString()) / kItems / QFile::encodeName(relative).toStdString();
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (!error)
        fs::rename(path.toStdString(), target, error);
    if (error)
        return fromError(error);
    // Noted only once the rename has worked, so the manifest never lists something still in its
    // place.
    taken.append(relative);
    return {};
}

// Must run before the rewrite. copy_file() does not overwrite, so once a first file's bytes are
// kept a second existing file is refused.
StoreResult Removal::keepBefore(const QByteArray& path) {
    rewritten = storeRelative(path);
    if (rewritten.isEmpty())
        return StoreResult::failure(QStringLiteral("not inside the store"));
    std::error_code error;
    // When there was no file, only that fact is kept, and an undo then deletes the file the
    // rewrite made.
    rewrittenExisted = fs::exists(path.toStdString(), error);
    if (rewrittenExisted) {
        fs::copy_file(path.toStdString(), fs::path(folder.toStdString()) / kBefore, error);
        if (error)
            return fromError(error);
    }
    return {};
}

// Must run once the rewritten file is on the disk, since it copies the bytes found there now; it
// fails if that file is missing.
StoreResult Removal::finish() {
    if (taken.isEmpty() && rewritten.isEmpty()) {
        abandon();
        return {};
    }
    const fs::path entry(folder.toStdString());
    if (!rewritten.isEmpty()) {
        std::error_code error;
        fs::copy_file(inStore(rewritten), entry / kAfter, error);
        if (error)
            return fromError(error);
    }
    QJsonObject manifest{{"taken", QJsonArray::fromStringList(taken)}};
    if (!rewritten.isEmpty())
        manifest.insert("rewritten",
                        QJsonObject{{"path", rewritten}, {"existed", rewrittenExisted}});
    if (!writeAll(entry / kManifest, QJsonDocument(manifest).toJson()))
        return StoreResult::failure(QStringLiteral("the trash could not be written"));
    return {};
}

// Deletes the entry with anything take() moved into it; nothing goes back to the store. The object
// tests false afterwards.
void Removal::abandon() {
    std::error_code error;
    if (!folder.isEmpty())
        fs::remove_all(folder.toStdString(), error);
    folder.clear();
    // An empty trash is no trash: the store is left as it was.
    fs::remove(trashFolder(), error);
}

bool hasRemovalToUndo() {
    return !entries().empty();
}

StoreResult undoLastRemoval(QStringList* restored, UndoConflict* conflict) {
    // Both refusals carry file_exists, one of the codes isRefusal() looks for, so a caller can
    // tell them from a failed move.
    const auto refused = [conflict](UndoConflict::Kind kind, const QString& path,
                                    const QString& why) {
        if (conflict)
            *conflict = {kind, path};
        return StoreResult::failure(why, std::make_error_code(std::errc::file_exists));
    };
    StoreLock lock;
    if (!lock)
        return StoreResult::failure(lock.reason());
    const auto all = entries();
    if (all.empty())
        return StoreResult::failure(
            QCoreApplication::translate("StoreTrash", "there is nothing to undo"),
            std::make_error_code(std::errc::no_such_file_or_directory));
    // The last name in order is the newest removal.
    const fs::path entry = all.back();
    const auto manifestBytes = readAll(entry / kManifest);
    const QJsonObject manifest = QJsonDocument::fromJson(manifestBytes.value_or("")).object();
    QStringList taken;
    for (const QJsonValue& each : manifest.value("taken").toArray())
        taken.append(each.toString());
    const QJsonObject rewritten = manifest.value("rewritten").toObject();
    const QString rewrittenPath = rewritten.value("path").toString();

    // Everything is checked before anything moves, so a refused undo changes nothing.
    std::error_code error;
    // The link itself is looked at, not what it points to, so a dangling link also counts as the
    // name being taken.
    for (const QString& each : taken)
        if (fs::exists(fs::symlink_status(inStore(each), error)))
            return refused(UndoConflict::Kind::TakenAgain, each,
                           QCoreApplication::translate("StoreTrash", "\"%1\" is in the store again")
                               .arg(each));
    if (!rewrittenPath.isEmpty()) {
        // Read as a change reads it: a file now unreadable refuses the undo, and a FIFO or a
        // device put in its place is never waited on.
        const QByteArray path = QByteArray::fromStdString(inStore(rewrittenPath).string());
        const StoreFileRead now = readStoreFile(path, kMaxSceneFileBytes);
        if (!now.ok && !now.missing())
            return unreadableClassroom(path, now.reason, now.error);
        // A file deleted since has no value on the left and differs from the kept bytes, so it is
        // refused as changed too.
        if ((now.ok ? std::optional(now.bytes) : std::nullopt) != readAll(entry / kAfter))
            return refused(UndoConflict::Kind::ChangedSince, rewrittenPath,
                           QCoreApplication::translate("StoreTrash", "\"%1\" has changed since")
                               .arg(rewrittenPath));
    }

    for (const QString& each : taken) {
        const fs::path to = inStore(each);
        // The parent folder may have gone since the removal, so it is made again before the
        // rename.
        fs::create_directories(to.parent_path(), error);
        if (!error)
            fs::rename(entry / kItems / QFile::encodeName(each).toStdString(), to, error);
        if (error)
            return fromError(error);
    }
    if (!rewrittenPath.isEmpty()) {
        // The rename replaces the rewritten file in one step, so a reader sees either the new
        // bytes or the old ones.
        if (rewritten.value("existed").toBool())
            fs::rename(entry / kBefore, inStore(rewrittenPath), error);
        else
            fs::remove(inStore(rewrittenPath), error);
        if (error)
            return fromError(error);
    }
    // The entry goes only after everything is back. The second call removes the trash folder only
    // if no other entry is left in it.
    fs::remove_all(entry, error);
    fs::remove(trashFolder(), error);
    if (restored) {
        *restored = taken;
        if (!rewrittenPath.isEmpty())
            restored->append(rewrittenPath);
    }
    return {};
}

void purgeTrash(std::chrono::hours keep) {
    // At start-up: another writer busy with the store only puts the emptying off to the
    // next start, it never holds the window back.
    StoreLock lock(std::chrono::milliseconds(200));
    if (!lock)
        return;
    // With the default of 720 hours the limit lies 2,592,000 seconds before now; an entry made
    // exactly then is kept.
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(
        -std::chrono::duration_cast<std::chrono::seconds>(keep).count());
    std::error_code error;
    for (const fs::path& entry : entries())
        if (entryTime(entry) < oldest)
            fs::remove_all(entry, error);
}

} // namespace scenes
