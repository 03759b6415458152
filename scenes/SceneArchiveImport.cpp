// Import: check every entry, write every file under a hidden name beside its target, and
// only then rename them into place under a journal, so that a refused or damaged archive, a
// full disk, a write error or a killed process leaves the store as it was, or wholly
// imported.

#include "base/SystemErrorText.h"
#include "scenes/ArchivePathLimits.h"
#include "scenes/ClassroomBeforeChange.h"
#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveEntries.h"
#include "scenes/SceneArchiveNames.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StagedWrites.h"
#include "scenes/StoreFileRead.h"
#include "scenes/StoreLock.h"
#include "scenes/StoreStaging.h"
#include "scenes/ZipDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

ZipArchive openArchive(const QString& archivePath, QString& reason) {
    int code = ZIP_ER_OK;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (archive)
        return archive;
    const int systemError = errno;
    switch (code) {
    case ZIP_ER_MULTIDISK:
        reason = SceneArchive::tr("el archivo está dividido en varias partes; únalo con «zip -s 0» "
                                  "y vuelva a importarlo");
        break;
    case ZIP_ER_NOZIP:
        reason =
            SceneArchive::tr("%1 no es un archivo zip, o está incompleto").arg(quoted(archivePath));
        break;
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
    case ZIP_ER_READ:
        reason = SceneArchive::tr("no se puede leer %1: %2")
                     .arg(quoted(archivePath), base::systemErrorText(systemError));
        break;
    case ZIP_ER_INCONS:
        if (auto named = falseUtf8Name(archivePath)) {
            reason = *named;
            break;
        }
        [[fallthrough]];
    default:
        reason = SceneArchive::tr("el archivo está dañado (%1)").arg(zipErrorText(code));
    }
    return nullptr;
}

// One entry's bytes, insisting on exactly the size the archive declared (within the entry
// cap, checked before anything is extracted). The read past the end is libzip's check of the
// entry's checksum.
std::optional<QByteArray> readEntry(zip_t* archive, const ArchiveEntry& entry, QString& reason) {
    const auto damaged = [&](const QString& why) {
        reason = SceneArchive::tr("la entrada %1 está dañada (%2)").arg(quoted(entry.name), why);
        return std::nullopt;
    };
    const auto sizeMismatch = [&] {
        reason = SceneArchive::tr("la entrada %1 no tiene el tamaño que declara")
                     .arg(quoted(entry.name));
        return std::nullopt;
    };
    ZipFile in(zip_fopen_index(archive, entry.index, 0));
    if (!in)
        return damaged(zipErrorText(zip_get_error(archive)));
    QByteArray bytes(qsizetype(entry.size), Qt::Uninitialized);
    zip_uint64_t read = 0;
    while (read < entry.size) {
        const zip_int64_t got = zip_fread(in.get(), bytes.data() + read, entry.size - read);
        if (got < 0)
            return damaged(zipErrorText(zip_file_get_error(in.get())));
        if (got == 0)
            return sizeMismatch();
        read += zip_uint64_t(got);
    }
    char more = 0;
    const zip_int64_t got = zip_fread(in.get(), &more, 1);
    if (got < 0)
        return damaged(zipErrorText(zip_file_get_error(in.get())));
    if (got > 0)
        return sizeMismatch();
    return bytes;
}

struct Placement {
    QStringList folders; // parents before children
    QStringList files;
};

// What the entries put where in the store, each path once.
Placement placementOf(const QList<ArchiveEntry>& entries) {
    Placement placement;
    QSet<QString> folders, files;
    const auto addFolder = [&](const QString& path) {
        QString sofar;
        for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
            sofar = sofar.isEmpty() ? part : sofar + u'/' + part;
            if (!folders.contains(sofar)) {
                folders.insert(sofar);
                placement.folders.append(sofar);
            }
        }
    };
    for (const ArchiveEntry& entry : entries) {
        if (entry.folder) {
            addFolder(entry.path);
        } else {
            addFolder(entry.path.section(u'/', 0, -2));
            if (!files.contains(entry.path)) {
                files.insert(entry.path);
                placement.files.append(entry.path);
            }
        }
    }
    return placement;
}

// Everything that could stop the moves half-way, checked before the first one.
std::optional<QString> placementFault(const Placement& placement, const QString& store) {
    const QFileInfo storeInfo(store);
    if (storeInfo.exists() && !storeInfo.isDir())
        return SceneArchive::tr("%1 no es una carpeta").arg(quoted(store));
    QStringList writableFolders{store};
    // Nothing stands yet where a file goes into a folder the import makes: only the files of
    // folders already there are looked at on the disk.
    QSet<QString> existingFolders{QString()};
    for (const QString& folder : placement.folders) {
        const QFileInfo info(store + u'/' + folder);
        if (info.exists() && !info.isDir())
            return SceneArchive::tr("%1 ya existe en la carpeta de escenas y no es una carpeta")
                .arg(quoted(folder));
        writableFolders.append(info.filePath());
        if (info.exists())
            existingFolders.insert(folder);
    }
    const QSet<QString> placedFolders(placement.folders.cbegin(), placement.folders.cend());
    QStringList filesThere;
    for (const QString& file : placement.files) {
        const bool there = existingFolders.contains(parentOf(file));
        if (placedFolders.contains(file) || (there && QFileInfo(store + u'/' + file).isDir()))
            return SceneArchive::tr("%1 ya existe en la carpeta de escenas como carpeta")
                .arg(quoted(file));
        if (there)
            filesThere.append(file);
    }
    // A classroom file it would replace must be one the user can read: the import replaces
    // what it holds by design, but not a file the user has never seen, nor what stands in a
    // file's place (a FIFO, a link to a device).
    for (const QString& file : filesThere) {
        if (!isClassroomFile(file))
            continue;
        const QByteArray path = QFile::encodeName(store + u'/' + file);
        const StoreFileRead read = readStoreFile(path, kMaxSceneFileBytes);
        if (!read.ok && !read.missing())
            return unreadableClassroom(path, read.reason, read.error).reason;
    }
    for (const QString& folder : writableFolders) {
        const QFileInfo info(folder);
        if (info.exists() && !info.isWritable())
            return SceneArchive::tr("no se puede escribir en la carpeta %1").arg(quoted(folder));
    }
    return std::nullopt;
}

} // namespace

ArchiveResult importStore(const QString& archivePath, const QString& documents) {
    ArchiveResult result;
    if (auto fault = directoryOverCaps(archivePath)) {
        result.reason = *fault;
        return result;
    }
    ZipArchive archive = openArchive(archivePath, result.reason);
    if (!archive)
        return result;
    auto entries = checkedEntries(archive.get(), archivePath, result.reason);
    if (!entries)
        return result;

    // An empty store folder is what every start makes anyway; made here without the line
    // the store's own creation prints, which would mix with the tool's output.
    const QString store = documents + u'/' + PresetsFolder;
    if (!QDir().mkpath(store)) {
        result.reason = SceneArchive::tr("no se puede crear la carpeta %1").arg(quoted(store));
        return result;
    }
    // Held to the last rename: no other change to the store runs beside the import, and no
    // reader takes its staged files for a stopped import's.
    const StoreLock lock;
    if (!lock) {
        result.reason = lock.reason();
        return result;
    }
    if (auto fault = recoverStore(documents)) {
        result.reason = *fault;
        return result;
    }

    landOnStoreNames(*entries, store);
    if (auto fault = pathLimitFault(*entries, store)) {
        result.reason = *fault;
        return result;
    }
    const Placement placement = placementOf(*entries);
    if (auto fault = placementFault(placement, store)) {
        result.reason = *fault;
        return result;
    }

    {
        StoreStaging staging(store);
        for (const QString& folder : placement.folders)
            if (auto fault = staging.addFolder(folder)) {
                result.reason = *fault;
                break;
            }
        {
            // Read here in archive order, written and checked on other threads; a fault
            // they find is always of an earlier entry than the one this loop stopped at.
            StagedWrites writes(0, size_t(placement.files.size()));
            for (const ArchiveEntry& entry : *entries) {
                if (!result.reason.isEmpty())
                    break;
                if (entry.folder)
                    continue;
                auto bytes = readEntry(archive.get(), entry, result.reason);
                if (!bytes || !writes.add(entry, staging.addFile(entry.path), std::move(*bytes)))
                    break;
                result.files += isClassroomFile(entry.path);
            }
            if (auto fault = writes.finish())
                result.reason = *fault;
        }
        if (result.reason.isEmpty()) {
            int replaced = 0;
            const auto fault = staging.commit(replaced);
            result.storeChanged = replaced > 0;
            result.ok = !fault;
            if (fault)
                result.reason = *fault;
        }
    }
    if (!result.ok)
        result.files = 0;
    return result;
}

} // namespace scenes
