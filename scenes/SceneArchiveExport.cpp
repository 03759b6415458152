// Export: the store folder as a zip, built in memory (a store is small) and written whole
// beside the target, then renamed over it, so an archive is complete or absent.

#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFileWrite.h"
#include "scenes/StoreLock.h"
#include "scenes/StoreScan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <list>
#include <optional>
#include <sys/stat.h>

namespace scenes {
namespace {

struct StoreItem {
    QString entryName; // relative to the documents folder; folders end in "/"
    QString path;
    bool folder = false;
};

// The folder's contents in name order, each folder before what it holds. Linked folders
// are followed, as the store's scan follows them, but each real folder only once.
std::optional<QString> collect(const QString& folder, const QString& entryPrefix,
                               QSet<QString>& seen, QList<StoreItem>& items) {
    const QDir dir(folder);
    if (!dir.isReadable())
        return QStringLiteral("no se puede leer la carpeta %1").arg(quoted(folder));
    // Qt's listing leaves out a name that is not UTF-8, which would drop that classroom from
    // the archive without a word; no import would take such a name back either.
    if (const auto entries = listFolder(QFile::encodeName(folder)))
        for (const FolderEntry& entry : *entries)
            if (QFile::encodeName(entry.name) != entry.native)
                return QStringLiteral("%1 no tiene un nombre UTF-8 válido; cámbielo de nombre "
                                      "para exportarlo")
                    .arg(quoted(folder + u'/' + entry.name));
    const QFileInfoList contents = dir.entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& info : contents) {
        // A writer's temporary, the lock file or an import's staged files are not what the
        // store holds.
        if ((!info.isDir() && isStoreHousekeeping(info.fileName())) ||
            isStagingName(info.fileName()))
            continue;
        const QString entryName = entryPrefix + info.fileName();
        if (info.isDir()) {
            const QString real = info.canonicalFilePath();
            if (seen.contains(real))
                continue;
            seen.insert(real);
            items.append({entryName + u'/', info.filePath(), true});
            if (auto fault = collect(info.filePath(), entryName + u'/', seen, items))
                return fault;
        } else if (info.isFile()) {
            items.append({entryName, info.filePath(), false});
        } else {
            return QStringLiteral("%1 no es ni un fichero ni una carpeta")
                .arg(quoted(info.filePath()));
        }
    }
    return std::nullopt;
}

// The modification time and Unix mode, so that unzip restores them as zip would.
void setFileAttributes(zip_t* archive, zip_uint64_t index, const QString& path) {
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return;
    zip_file_set_mtime(archive, index, status.st_mtime, 0);
    zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX,
                                     zip_uint32_t(status.st_mode) << 16);
}

std::optional<QByteArray> readSource(zip_source_t* source) {
    if (zip_source_open(source) < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    if (zip_source_seek(source, 0, SEEK_END) == 0) {
        const zip_int64_t size = zip_source_tell(source);
        if (size >= 0 && zip_source_seek(source, 0, SEEK_SET) == 0) {
            QByteArray data(qsizetype(size), Qt::Uninitialized);
            if (zip_source_read(source, data.data(), zip_uint64_t(size)) == size)
                bytes = std::move(data);
        }
    }
    zip_source_close(source);
    return bytes;
}

std::optional<QByteArray> pack(const QList<StoreItem>& items, ArchiveResult& result) {
    zip_error_t error;
    zip_error_init(&error);
    const auto zipFault = [&](const QString& why) {
        result.reason = QStringLiteral("no se puede crear el archivo zip (%1)").arg(why);
        return std::nullopt;
    };
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return zipFault(zipErrorText(&error));
    ZipArchive archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer);
        return zipFault(zipErrorText(&error));
    }
    // The archive releases the buffer when it closes; the bytes are read from it after that.
    zip_source_keep(buffer);
    const ZipSource written(buffer);

    std::list<QByteArray> contents; // libzip reads them only when the archive is closed
    for (const StoreItem& item : items) {
        const QByteArray name = item.entryName.toUtf8();
        zip_int64_t index = -1;
        if (item.folder) {
            index = zip_dir_add(archive.get(), name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            QFile file(item.path);
            if (!file.open(QIODevice::ReadOnly)) {
                result.reason = QStringLiteral("no se puede leer %1: %2")
                                    .arg(quoted(item.path), file.errorString());
                return std::nullopt;
            }
            const QByteArray& data = contents.emplace_back(file.readAll());
            if (file.error() != QFileDevice::NoError) {
                result.reason = QStringLiteral("no se puede leer %1: %2")
                                    .arg(quoted(item.path), file.errorString());
                return std::nullopt;
            }
            zip_source_t* source =
                zip_source_buffer(archive.get(), data.constData(), zip_uint64_t(data.size()), 0);
            if (source) {
                index = zip_file_add(archive.get(), name.constData(), source, ZIP_FL_ENC_UTF_8);
                if (index < 0)
                    zip_source_free(source);
            }
            ++result.files;
        }
        if (index < 0)
            return zipFault(zipErrorText(zip_get_error(archive.get())));
        setFileAttributes(archive.get(), zip_uint64_t(index), item.path);
    }
    if (zip_close(archive.get()) != 0)
        return zipFault(zipErrorText(zip_get_error(archive.get())));
    archive.release(); // closed and freed by zip_close
    auto bytes = readSource(buffer);
    if (!bytes)
        return zipFault(zipErrorText(zip_source_error(buffer)));
    return bytes;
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
            QStringLiteral("no se encuentra la carpeta de escenas %1").arg(quoted(store));
        return result;
    }
    // Inside the store the archive would be packed into the next one and unpacked into
    // every store it is imported into.
    const QString storeReal = QFileInfo(store).canonicalFilePath();
    const QString targetFolder =
        QFileInfo(QFileInfo(archivePath).absolutePath()).canonicalFilePath();
    if (targetFolder == storeReal || targetFolder.startsWith(storeReal + u'/')) {
        result.reason = QStringLiteral("el archivo %1 quedaría dentro de la carpeta de escenas; "
                                       "elija otra carpeta")
                            .arg(quoted(archivePath));
        return result;
    }
    QList<StoreItem> items{{PresetsFolder + u'/', store, true}};
    QSet<QString> seen{storeReal};
    if (auto fault = collect(store, PresetsFolder + u'/', seen, items)) {
        result.reason = *fault;
        return result;
    }
    const auto bytes = pack(items, result);
    if (!bytes)
        return result;

    // The archive replaces the target by renaming over it, which would put a plain file in
    // place of a device or a pipe (for root, even /dev/full).
    const QFileInfo target(archivePath);
    if (target.exists() && !target.isFile()) {
        result.reason = QStringLiteral("no se puede escribir %1: no es un fichero normal")
                            .arg(quoted(archivePath));
        return result;
    }

    QString why;
    int code = 0;
    if (!writeFileAtomically(QFile::encodeName(archivePath), *bytes, 0666, ExistingFile::Replace,
                             why, code)) {
        result.reason = QStringLiteral("no se puede escribir %1: %2").arg(quoted(archivePath), why);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace scenes
