// Export: the store folder as a zip that libzip writes file by file into a temporary beside
// the target and renames over it when complete, so an archive is complete or absent and
// memory does not grow with the store.

#include "base/SystemErrorText.h"
#include "scenes/ArchiveOutput.h"
#include "scenes/DeflatedFiles.h"
#include "scenes/ExportTemporaries.h"
#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveEntries.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFileWrite.h"
#include "scenes/StoreLock.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreTrash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

struct StoreItem {
    QString entryName; // relative to the documents folder; folders end in "/"
    QString path;
    bool folder = false;
};

// The folder's contents in name order, each folder before what it holds. Links are followed
// only to what lies inside the store (the scan shows a linked centre too), each real folder
// once; a link out of the store would pack whatever it points to.
std::optional<QString> collect(const QString& folder, const QString& entryPrefix,
                               const QString& storeReal, QSet<QString>& seen,
                               QList<StoreItem>& items) {
    const QDir dir(folder);
    const QByteArray nativeFolder = QFile::encodeName(folder);
    const auto entries = dir.isReadable() ? listFolder(nativeFolder) : std::nullopt;
    if (!entries)
        return SceneArchive::tr("no se puede leer la carpeta %1").arg(quoted(folder));
    // A name that is not UTF-8 would reach no store: no import takes such a name back.
    for (const FolderEntry& entry : *entries)
        if (QFile::encodeName(entry.name) != entry.native)
            return SceneArchive::tr("%1 no tiene un nombre UTF-8 válido; cámbielo de nombre "
                                    "para exportarlo")
                .arg(quoted(folder + u'/' + entry.name));
    for (const FolderEntry& entry : *entries) {
        // The entry's own status, then what a link leads to: a file of a store of thousands
        // costs one lstat here, no QFileInfo.
        // The same bytes as encodeName(path): every name here is UTF-8 (checked above).
        const QString path = folder + u'/' + entry.name;
        const QByteArray native = nativeFolder + '/' + entry.native;
        struct stat status {};
        if (::lstat(native.constData(), &status) != 0)
            status.st_mode = 0;
        const bool link = S_ISLNK(status.st_mode);
        if (link && ::stat(native.constData(), &status) != 0)
            status.st_mode = 0;
        const bool isDir = S_ISDIR(status.st_mode), isFile = S_ISREG(status.st_mode);
        // A writer's temporary, the lock file, an import's staged files or the trash of
        // removals are not what the store holds.
        if ((!isDir && isStoreHousekeeping(entry.name)) || isStagingName(entry.name) ||
            isTrashName(entry.name))
            continue;
        const QString entryName = entryPrefix + entry.name;
        if (link && (isDir || isFile)) {
            const QString real = QFileInfo(path).canonicalFilePath();
            if (real != storeReal && !real.startsWith(storeReal + u'/'))
                return SceneArchive::tr("%1 es un enlace a %2, fuera de la carpeta de escenas; "
                                        "la exportación no sigue enlaces fuera de ella")
                    .arg(quoted(path), quoted(real));
        }
        if (isDir) {
            const QString real = QFileInfo(path).canonicalFilePath();
            if (seen.contains(real))
                continue;
            seen.insert(real);
            items.append({entryName + u'/', path, true});
            if (auto fault = collect(path, entryName + u'/', storeReal, seen, items))
                return fault;
        } else if (isFile) {
            items.append({entryName, path, false});
        } else {
            return SceneArchive::tr("%1 no es ni un fichero ni una carpeta").arg(quoted(path));
        }
    }
    return std::nullopt;
}

// The modification time and Unix mode of a folder, so that unzip restores them as zip would.
void setFolderAttributes(zip_t* archive, zip_uint64_t index, const QString& path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return;
    zip_file_set_mtime(archive, index, status.st_mtime, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(status.st_mode) << 16);
}

QString systemReason(zip_error_t* error) {
    if (zip_error_system_type(error) == ZIP_ET_SYS)
        return base::systemErrorText(zip_error_code_system(error));
    return zipErrorText(error);
}

// libzip reads each file only while it writes the archive, one at a time.
void pack(const QList<StoreItem>& items, const QString& archivePath, ArchiveResult& result) {
    const auto writeFault = [&](const QString& why) {
        result.reason =
            SceneArchive::tr("no se puede escribir %1: %2").arg(quoted(archivePath), why);
    };
    const int fileCount = int(std::count_if(items.cbegin(), items.cend(),
                                            [](const StoreItem& item) { return !item.folder; }));
    DeflatedFiles files(fileCount);
    zip_error_t error;
    zip_error_init(&error);
    const auto openFault = [&] {
        writeFault(zipErrorText(&error));
        zip_error_fini(&error);
    };
    zip_source_t* output = archiveOutput(archivePath, &error);
    if (!output)
        return openFault();
    ZipArchive archive(zip_open_from_source(output, ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(output);
        return openFault();
    }
    zip_error_fini(&error);
    for (const StoreItem& item : items) {
        const QByteArray name = item.entryName.toUtf8();
        zip_int64_t index = -1;
        if (item.folder) {
            index = zip_dir_add(archive.get(), name.constData(), ZIP_FL_ENC_UTF_8);
            // Stored, as a folder has no bytes: else libzip makes a deflate state for each.
            if (index >= 0 &&
                zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0) != 0)
                index = -1;
            if (index >= 0)
                setFolderAttributes(archive.get(), zip_uint64_t(index), item.path);
        } else if (zip_source_t* source = files.source(archive.get(), item.path, item.entryName)) {
            index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0)
                zip_source_free(source);
            result.files += isClassroomFile(item.entryName);
        }
        if (index < 0) {
            result.reason = SceneArchive::tr("no se puede añadir %1 al archivo zip: %2")
                                .arg(quoted(item.path), zipErrorText(zip_get_error(archive.get())));
            return;
        }
    }
    if (zip_close(archive.get()) != 0) {
        if (!files.reason().isEmpty()) {
            result.reason = files.reason();
            return;
        }
        return writeFault(systemReason(zip_get_error(archive.get())));
    }
    archive.release(); // closed and freed by zip_close
    result.ok = true;
}

} // namespace

ArchiveResult exportStore(const QString& documents, const QString& archivePath) {
    ArchiveResult result;
    // Half of an import stopped half-way is no store to hand on.
    if (auto fault = recoverStore(documents)) {
        result.reason = *fault;
        return result;
    }
    const QString store = documents + u'/' + PresetsFolder;
    if (!QFileInfo(store).isDir()) {
        result.reason =
            SceneArchive::tr("no se encuentra la carpeta de escenas %1").arg(quoted(store));
        return result;
    }
    // Inside the store the archive would be packed into the next one and unpacked into
    // every store it is imported into.
    const QString storeReal = QFileInfo(store).canonicalFilePath();
    const QString targetFolder =
        QFileInfo(QFileInfo(archivePath).absolutePath()).canonicalFilePath();
    if (targetFolder == storeReal || targetFolder.startsWith(storeReal + u'/')) {
        result.reason = SceneArchive::tr("el archivo %1 quedaría dentro de la carpeta de escenas; "
                                         "elija otra carpeta")
                            .arg(quoted(archivePath));
        return result;
    }
    QList<StoreItem> items{{PresetsFolder + u'/', store, true}};
    QSet<QString> seen{storeReal};
    if (auto fault = collect(store, PresetsFolder + u'/', storeReal, seen, items)) {
        result.reason = *fault;
        return result;
    }

    QStringList names;
    for (const StoreItem& item : items)
        names.append(item.entryName);
    if (auto fault = storeNamesFault(names)) {
        result.reason = SceneArchive::tr("la importación no aceptaría el archivo: %1").arg(*fault);
        return result;
    }

    // The archive replaces the target by renaming over it, which would put a plain file in
    // place of a device or a pipe (for root, even /dev/full).
    const QFileInfo target(archivePath);
    if (target.exists() && !target.isFile()) {
        result.reason = SceneArchive::tr("no se puede escribir %1: no es un fichero normal")
                            .arg(quoted(archivePath));
        return result;
    }

    const ExportFolderHold hold(archivePath);
    pack(items, archivePath, result);
    if (!result.ok)
        result.files = 0;
    return result;
}

} // namespace scenes
