#include "scenes/SceneArchiveEntries.h"
#include "scenes/StoreTrash.h"

#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreLock.h"
#include "scenes/ZipDirectory.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <sys/stat.h>

namespace scenes {
namespace {

// Made on Windows (MS-DOS, NTFS or VFAT hosts): "\" separates, attribute 0x10 is a folder.
constexpr uint8_t kWindowsSystems[] = {ZIP_OPSYS_DOS, ZIP_OPSYS_WINDOWS_NTFS, ZIP_OPSYS_VFAT};
constexpr uint32_t kDosFolderAttribute = 0x10;

// A whole sentence with the entry's name for %1: each language puts the name where it goes.
QString entryFault(const QString& name, const QString& form) {
    return form.arg(quoted(name));
}

// What macOS and Windows put beside the content when they pack a folder: resource forks,
// Finder and Explorer settings, thumbnails, custom icons. None of it is a centre or a
// classroom, and a "__MACOSX" folder would otherwise be unpacked as a centre. Nor is this
// program's own machinery: another store's lock file or trash, or what a stopped import left.
bool isPlatformMetadata(const QStringList& parts, bool folder) {
    if (parts.contains(QStringLiteral("__MACOSX")) ||
        std::any_of(parts.cbegin(), parts.cend(), isStagingName) ||
        std::any_of(parts.cbegin(), parts.cend(), isTrashName))
        return true;
    if (folder || parts.isEmpty())
        return false;
    const QString& last = parts.last();
    return last.startsWith(QStringLiteral("._")) || last == QStringLiteral(".DS_Store") ||
           last == QLatin1String(kStoreLockFileName) || last == QStringLiteral("Icon\r") ||
           last.compare(QStringLiteral("Thumbs.db"), Qt::CaseInsensitive) == 0 ||
           last.compare(QStringLiteral("desktop.ini"), Qt::CaseInsensitive) == 0;
}

// A root, a UNC path (two backslashes, a server, a share) or a drive letter ("C:" and what
// follows it, "C:x" being relative to that drive's folder), in either separator.
bool isAbsolute(const QString& name, const QStringList& anySeparator) {
    if (name.startsWith(u'/') || name.startsWith(u'\\'))
        return true;
    if (anySeparator.isEmpty())
        return false;
    const QString& first = anySeparator.front();
    return first.size() >= 2 && first[1] == u':' && first[0].isLetter() && first[0].unicode() < 128;
}

bool hasControlCharacter(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// The entry's name as text: the Unicode Path field when there is one; else the bytes as
// UTF-8; else, when the entry does not claim UTF-8, code page 437 (what Windows writes).
std::optional<QString> decodedName(zip_t* archive, zip_uint64_t index,
                                   const ZipDirectoryEntry& raw) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString name = utf8(raw.unicodePath.value_or(raw.rawName));
    if (!utf8.hasError())
        return name;
    if (raw.unicodePath || (raw.flags & kZipUtf8Flag))
        return std::nullopt;
    return QString::fromUtf8(zip_get_name(archive, index, ZIP_FL_ENC_STRICT));
}

struct Entry {
    ArchiveEntry entry;
    QStringList parts;
};

// The first reason this entry may not be unpacked, or nothing; fills in `checked`, and
// clears `content` for platform metadata, which is passed over unchecked and never written.
std::optional<QString> checkEntry(zip_t* archive, zip_uint64_t index, const ZipDirectoryEntry& raw,
                                  Entry& checked, bool& content) {
    ArchiveEntry& entry = checked.entry;
    entry.index = index;
    const auto name = decodedName(archive, index, raw);
    if (!name)
        return entryFault(printableName(raw.rawName),
                          SceneArchive::tr("la entrada %1 no tiene un nombre UTF-8 válido"));
    entry.name = *name;

    const bool windows = std::find(std::begin(kWindowsSystems), std::end(kWindowsSystems),
                                   raw.system) != std::end(kWindowsSystems);
    QString path = entry.name;
    if (windows || (path.contains(u'\\') && !path.contains(u'/')))
        path.replace(u'\\', u'/');
    // Unix modes sit in the upper half whatever host the writer claims (macOS says 19, 7-Zip
    // on Windows says NTFS); a host that writes none leaves it zero.
    const mode_t type = (raw.externalAttributes >> 16) & S_IFMT;
    entry.folder = path.endsWith(u'/') || type == S_IFDIR ||
                   (windows && (raw.externalAttributes & kDosFolderAttribute));
    QStringList& parts = checked.parts;
    parts = path.split(u'/', Qt::SkipEmptyParts);
    parts.removeAll(QStringLiteral("."));
    if (isPlatformMetadata(parts, entry.folder)) {
        content = false;
        return std::nullopt;
    }

    // A NUL would cut the name short for the system; any other control character makes
    // two names that look the same.
    if (raw.rawName.contains('\0') || hasControlCharacter(entry.name))
        return entryFault(
            entry.name, SceneArchive::tr("la entrada %1 tiene caracteres de control en su nombre"));
    if (type == S_IFLNK)
        return entryFault(entry.name, SceneArchive::tr("la entrada %1 es un enlace simbólico"));
    if (type != 0 && type != S_IFREG && type != S_IFDIR)
        return entryFault(entry.name, SceneArchive::tr("la entrada %1 es un fichero especial"));
    // Whatever the host, a name is judged as every system that unpacks it would split it:
    // a backslash kept inside a name here is a separator on Windows.
    const QStringList anySeparator =
        QString(entry.name).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (isAbsolute(entry.name, anySeparator))
        return entryFault(entry.name, SceneArchive::tr("la entrada %1 tiene una ruta absoluta"));
    if (parts.contains(QStringLiteral("..")) || anySeparator.contains(QStringLiteral("..")))
        return entryFault(entry.name,
                          SceneArchive::tr("la entrada %1 sale de la carpeta de escenas"));
    if (parts.isEmpty() && !entry.folder)
        return entryFault(entry.name,
                          SceneArchive::tr("la entrada %1 no tiene un nombre de fichero válido"));
    // Every other tool trims such a name, or shows it as another one.
    for (const QString& part : parts)
        if (part.front().isSpace() || part.back().isSpace())
            return entryFault(
                entry.name, SceneArchive::tr(
                                "la entrada %1 tiene un nombre que empieza o acaba en un espacio"));

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, index, 0, &stat) < 0)
        return SceneArchive::tr("el archivo está dañado (%1)")
            .arg(zipErrorText(zip_get_error(archive)));
    // libzip read the same directory as ZipDirectory, or the checks there were about
    // other entries than the ones extracted.
    if (!(stat.valid & ZIP_STAT_COMP_SIZE) || stat.comp_size != raw.compressedSize)
        return SceneArchive::tr("el archivo está dañado (su directorio central es incoherente)");
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return entryFault(entry.name, SceneArchive::tr("la entrada %1 está cifrada"));
    if (!entry.folder) {
        entry.size = stat.size;
        entry.compressedSize = stat.comp_size;
    }
    return std::nullopt;
}

bool underStoreFolder(const Entry& entry) {
    return !entry.parts.isEmpty() && entry.parts.front() == PresetsFolder &&
           (entry.parts.size() > 1 || entry.entry.folder);
}

// The store holds centre folders with classroom files and nothing deeper; the scan never
// sees anything below, so it would be written and never shown.
bool tooDeep(const Entry& entry) {
    return entry.parts.size() > (entry.entry.folder ? 1 : 2);
}

} // namespace

std::optional<QString> storeNamesFault(const QStringList& names) {
    if (names.size() > kMaxImportEntries)
        return SceneArchive::tr("el archivo tiene más de %1 entradas").arg(kMaxImportEntries);
    QHash<QString, QString> byComposedName; // folders end in "/", which tells them apart
    for (const QString& name : names) {
        Entry entry;
        entry.entry.name = name;
        entry.entry.folder = name.endsWith(u'/');
        entry.parts = name.split(u'/', Qt::SkipEmptyParts);
        if (isPlatformMetadata(entry.parts, entry.entry.folder))
            continue;
        if (hasControlCharacter(name))
            return entryFault(
                name, SceneArchive::tr("la entrada %1 tiene caracteres de control en su nombre"));
        for (const QString& part : entry.parts)
            if (part.front().isSpace() || part.back().isSpace())
                return entryFault(
                    name, SceneArchive::tr(
                              "la entrada %1 tiene un nombre que empieza o acaba en un espacio"));
        entry.parts.removeFirst();
        if (tooDeep(entry))
            return entryFault(
                name, SceneArchive::tr("la entrada %1 está más honda que un aula de un centro"));
        // As the import judges them: two spellings of one folder are one folder.
        QString key = name.normalized(QString::NormalizationForm_C);
        if (key.endsWith(u'/'))
            key.chop(1);
        if (const auto found = byComposedName.constFind(key);
            found != byComposedName.cend() && !(entry.entry.folder && found->endsWith(u'/')))
            return SceneArchive::tr("las entradas %1 y %2 son el mismo nombre")
                .arg(quoted(*found), quoted(name));
        byComposedName.insert(key, name);
    }
    return std::nullopt;
}

bool isClassroomFile(const QString& path) {
    const QStringList parts = path.section(u'/', -1).split(u'.', Qt::SkipEmptyParts);
    return parts.size() > 1 && parts.last() == QStringLiteral("presets");
}

std::optional<QList<ArchiveEntry>> checkedEntries(zip_t* archive, const QString& archivePath,
                                                  QString& reason) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count <= 0) {
        reason = SceneArchive::tr("el archivo está vacío");
        return std::nullopt;
    }
    if (count > kMaxImportEntries) {
        reason = SceneArchive::tr("el archivo tiene más de %1 entradas").arg(kMaxImportEntries);
        return std::nullopt;
    }
    const auto directory = readZipDirectory(archivePath, reason);
    if (!directory)
        return std::nullopt;
    if (directory->size() != size_t(count)) {
        reason = SceneArchive::tr("el archivo está dañado (su directorio central es incoherente)");
        return std::nullopt;
    }

    QList<Entry> entries;
    UnpackedSizes unpacked;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        Entry entry;
        bool content = true;
        if (auto fault = checkEntry(archive, index, (*directory)[index], entry, content)) {
            reason = *fault;
            return std::nullopt;
        }
        if (!content)
            continue;
        if (auto fault = unpacked.addSize(entry.entry.name, entry.entry.size)) {
            reason = *fault;
            return std::nullopt;
        }
        entries.append(entry);
    }
    // After the sizes, which a message states more plainly than a ratio.
    for (const Entry& entry : entries)
        if (auto fault = unpacked.addCompressed(entry.entry.name, entry.entry.size,
                                                entry.entry.compressedSize)) {
            reason = *fault;
            return std::nullopt;
        }
    if (auto fault = unpacked.totalFault()) {
        reason = *fault;
        return std::nullopt;
    }

    if (entries.isEmpty()) {
        reason = SceneArchive::tr("el archivo está vacío");
        return std::nullopt;
    }
    const auto outside = std::find_if(entries.cbegin(), entries.cend(),
                                      [](const Entry& e) { return !underStoreFolder(e); });
    const bool anyInside = std::any_of(entries.cbegin(), entries.cend(), underStoreFolder);
    if (anyInside && outside != entries.cend()) {
        reason =
            SceneArchive::tr("la entrada %1 está fuera de la carpeta «%2» que tienen las demás")
                .arg(quoted(outside->entry.name), PresetsFolder);
        return std::nullopt;
    }

    QList<ArchiveEntry> checked;
    QHash<QString, qsizetype> byComposedPath;
    for (Entry& entry : entries) {
        if (anyInside)
            entry.parts.removeFirst();
        if (tooDeep(entry)) {
            reason = entryFault(
                entry.entry.name,
                SceneArchive::tr("la entrada %1 está más honda que un aula de un centro"));
            return std::nullopt;
        }
        entry.entry.path = entry.parts.join(u'/');
        // Two spellings of one name (NFC and NFD) land on one file: which one wins would
        // depend on the order of the entries.
        const QString key = entry.entry.path.normalized(QString::NormalizationForm_C);
        if (const auto found = byComposedPath.constFind(key); found != byComposedPath.cend()) {
            const ArchiveEntry& earlier = checked[*found];
            if (!(earlier.folder && entry.entry.folder)) {
                reason = SceneArchive::tr("las entradas %1 y %2 son el mismo nombre")
                             .arg(quoted(earlier.name), quoted(entry.entry.name));
                return std::nullopt;
            }
        } else {
            byComposedPath.insert(key, checked.size());
        }
        checked.append(entry.entry);
    }
    return checked;
}

} // namespace scenes
