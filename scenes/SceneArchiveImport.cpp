// Import: check every entry, extract them all into a temporary folder beside the store, and
// only then move the files into the store, so that a refused or damaged archive, a full
// disk or a write error leaves the store as it was.

#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveEntries.h"
#include "scenes/SceneArchiveNames.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace scenes {
namespace {

ZipArchive openArchive(const QString& archivePath, QString& reason) {
    int code = ZIP_ER_OK;
    ZipArchive archive(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &code));
    if (archive)
        return archive;
    const int systemError = errno;
    switch (code) {
    case ZIP_ER_NOZIP:
        reason =
            QStringLiteral("%1 no es un archivo zip, o está incompleto").arg(quoted(archivePath));
        break;
    case ZIP_ER_OPEN:
    case ZIP_ER_NOENT:
    case ZIP_ER_READ:
        reason = QStringLiteral("no se puede leer %1: %2")
                     .arg(quoted(archivePath), QString::fromLocal8Bit(std::strerror(systemError)));
        break;
    default:
        reason = QStringLiteral("el archivo está dañado (%1)").arg(zipErrorText(code));
    }
    return nullptr;
}

// Copies one entry's bytes to `target`, insisting on exactly the size the archive declared.
bool extractFile(zip_t* archive, const ArchiveEntry& entry, const QString& target,
                 QString& reason) {
    const auto writeFault = [&](const QString& why) {
        reason = QStringLiteral("no se puede escribir la entrada %1 en el disco: %2")
                     .arg(quoted(entry.name), why);
        return false;
    };
    const auto damaged = [&](const QString& why) {
        reason = QStringLiteral("la entrada %1 está dañada (%2)").arg(quoted(entry.name), why);
        return false;
    };
    const auto sizeMismatch = [&] {
        reason =
            QStringLiteral("la entrada %1 no tiene el tamaño que declara").arg(quoted(entry.name));
        return false;
    };
    if (!QDir().mkpath(QFileInfo(target).path()))
        return writeFault(QStringLiteral("no se puede crear su carpeta"));
    ZipFile in(zip_fopen_index(archive, entry.index, 0));
    if (!in)
        return damaged(zipErrorText(zip_get_error(archive)));
    // Unbuffered, so that a full disk or a size limit shows at the write that meets it.
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return writeFault(out.errorString());
    std::array<char, 64 * 1024> buffer;
    zip_uint64_t written = 0;
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
        if (got < 0)
            return damaged(zipErrorText(zip_file_get_error(in.get())));
        if (got == 0)
            break;
        if (zip_uint64_t(got) > entry.size - written)
            return sizeMismatch();
        if (out.write(buffer.data(), got) != got)
            return writeFault(out.errorString());
        written += zip_uint64_t(got);
    }
    if (written != entry.size)
        return sizeMismatch();
    return true;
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
        return QStringLiteral("%1 no es una carpeta").arg(quoted(store));
    QStringList writableFolders{store};
    for (const QString& folder : placement.folders) {
        const QFileInfo info(store + u'/' + folder);
        if (info.exists() && !info.isDir())
            return QStringLiteral("%1 ya existe en la carpeta de escenas y no es una carpeta")
                .arg(quoted(folder));
        writableFolders.append(info.filePath());
    }
    for (const QString& file : placement.files)
        if (placement.folders.contains(file) || QFileInfo(store + u'/' + file).isDir())
            return QStringLiteral("%1 ya existe en la carpeta de escenas como carpeta")
                .arg(quoted(file));
    for (const QString& folder : writableFolders) {
        const QFileInfo info(folder);
        if (info.exists() && !info.isWritable())
            return QStringLiteral("no se puede escribir en la carpeta %1").arg(quoted(folder));
    }
    return std::nullopt;
}

void moveIntoStore(const Placement& placement, const QString& staging, const QString& store,
                   ArchiveResult& result) {
    result.storeChanged = true;
    for (const QString& folder : QStringList{QString()} + placement.folders) {
        const QString path = folder.isEmpty() ? store : store + u'/' + folder;
        if (!QDir().mkpath(path)) {
            result.reason = QStringLiteral("no se puede crear la carpeta %1").arg(quoted(path));
            return;
        }
    }
    for (const QString& file : placement.files) {
        // rename() replaces an existing file in one step; both lie on the same file system.
        if (std::rename(QFile::encodeName(staging + u'/' + file).constData(),
                        QFile::encodeName(store + u'/' + file).constData()) != 0) {
            result.reason = QStringLiteral("no se puede poner %1 en la carpeta de escenas: %2")
                                .arg(quoted(file), QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        ++result.files;
    }
    result.ok = true;
}

} // namespace

ArchiveResult importStore(const QString& archivePath, const QString& documents) {
    ArchiveResult result;
    ZipArchive archive = openArchive(archivePath, result.reason);
    if (!archive)
        return result;
    auto entries = checkedEntries(archive.get(), result.reason);
    if (!entries)
        return result;

    const QString store = documents + u'/' + PresetsFolder;
    landOnStoreNames(*entries, store);
    const Placement placement = placementOf(*entries);
    if (auto fault = placementFault(placement, store)) {
        result.reason = *fault;
        return result;
    }

    // Hidden and outside the store folder, so that the store's scan never sees it.
    if (!QDir().mkpath(documents)) {
        result.reason = QStringLiteral("no se puede crear la carpeta %1").arg(quoted(documents));
        return result;
    }
    QTemporaryDir staging(documents + QStringLiteral("/.norq-import-XXXXXX"));
    if (!staging.isValid()) {
        result.reason = QStringLiteral("no se puede crear una carpeta temporal en %1: %2")
                            .arg(quoted(documents), staging.errorString());
        return result;
    }
    for (const ArchiveEntry& entry : *entries)
        if (!entry.folder &&
            !extractFile(archive.get(), entry, staging.path() + u'/' + entry.path, result.reason))
            return result;

    moveIntoStore(placement, staging.path(), store, result);
    return result;
}

} // namespace scenes
