#include "scenes/SceneArchiveEntries.h"

#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"

#include <QStringDecoder>
#include <QStringList>

#include <sys/stat.h>

namespace scenes {
namespace {

QString entryFault(const QString& name, const char* fault) {
    return QStringLiteral("la entrada %1 %2").arg(quoted(name), QString::fromUtf8(fault));
}

// The first reason this entry may not be unpacked, or nothing; fills in `entry` as it goes.
std::optional<QString> checkEntry(zip_t* archive, zip_uint64_t index, ArchiveEntry& entry,
                                  QStringList& parts, int64_t& total) {
    entry.index = index;
    // The raw bytes: libzip would otherwise turn a name that is not UTF-8 into one that is.
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!raw)
        return QStringLiteral("el archivo está dañado (%1)")
            .arg(zipErrorText(zip_get_error(archive)));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    entry.name = utf8(QByteArray(raw));
    if (utf8.hasError())
        return entryFault(entry.name, "no tiene un nombre UTF-8 válido");

    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, index, 0, &system, &attributes);
    const mode_t type = system == ZIP_OPSYS_UNIX ? (attributes >> 16) & S_IFMT : 0;
    if (type == S_IFLNK)
        return entryFault(entry.name, "es un enlace simbólico");
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
        return entryFault(entry.name, "es un fichero especial");

    if (entry.name.startsWith(u'/'))
        return entryFault(entry.name, "tiene una ruta absoluta");
    parts = entry.name.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (parts.contains(QStringLiteral("..")))
        return entryFault(entry.name, "sale de la carpeta de escenas");
    entry.folder = entry.name.endsWith(u'/') || type == S_IFDIR;
    if (parts.isEmpty() && !entry.folder)
        return entryFault(entry.name, "no tiene un nombre de fichero válido");

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) < 0)
        return QStringLiteral("el archivo está dañado (%1)")
            .arg(zipErrorText(zip_get_error(archive)));
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return entryFault(entry.name, "está cifrada");
    if (entry.folder)
        return std::nullopt;
    entry.size = stat.size;
    if (entry.size > zip_uint64_t(kMaxImportBytes - total))
        return QStringLiteral("el archivo ocuparía más de %1 MiB al descomprimirlo")
            .arg(kMaxImportBytes / (1024 * 1024));
    total += int64_t(entry.size);
    const zip_uint64_t compressed = stat.comp_size > 0 ? stat.comp_size : 1;
    if (entry.size > zip_uint64_t(kRatioFreeBytes) &&
        entry.size / compressed > zip_uint64_t(kMaxExpansionRatio))
        return entryFault(entry.name, "se descomprime a un tamaño desproporcionado");
    return std::nullopt;
}

} // namespace

std::optional<QList<ArchiveEntry>> checkedEntries(zip_t* archive, QString& reason) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0) {
        reason = QStringLiteral("el archivo está vacío");
        return std::nullopt;
    }
    QList<ArchiveEntry> entries;
    QList<QStringList> paths;
    int64_t total = 0;
    bool allUnderStoreFolder = true;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        ArchiveEntry entry;
        QStringList parts;
        if (auto fault = checkEntry(archive, index, entry, parts, total)) {
            reason = *fault;
            return std::nullopt;
        }
        allUnderStoreFolder = allUnderStoreFolder && !parts.isEmpty() &&
                              parts.front() == PresetsFolder && (parts.size() > 1 || entry.folder);
        entries.append(entry);
        paths.append(parts);
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (allUnderStoreFolder)
            paths[i].removeFirst();
        entries[i].path = paths[i].join(u'/');
    }
    return entries;
}

} // namespace scenes
