#pragma once

// The central directory of a zip archive as its bytes say, read beside libzip: libzip keeps
// to itself where each entry's data lies, the general-purpose flags and the name bytes as
// stored, which the import needs to refuse entries that share data or lie about their names.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace scenes {

struct ZipDirectoryEntry {
    QByteArray rawName; // the central header's name bytes, NULs and all
    uint16_t flags = 0; // general-purpose bit flag
    uint8_t system = 0; // the host system that made the entry (upper byte of "made by")
    uint32_t externalAttributes = 0;
    // The Info-ZIP Unicode Path field, when present and made for this very name.
    std::optional<QByteArray> unicodePath;
    uint64_t compressedSize = 0;
    uint64_t localOffset = 0;
};

inline constexpr uint16_t kZipUtf8Flag = 1 << 11;

// What the end record says of the directory, checked against the import's caps before libzip
// parses and holds the whole directory (hundreds of bytes an entry). Nothing when within
// them, or when there is no end record to go by: libzip then says what is wrong.
std::optional<QString> directoryOverCaps(const QString& archivePath);

// The first entry that claims UTF-8 and whose name is not, named: libzip refuses such an
// archive as inconsistent without saying which entry.
std::optional<QString> falseUtf8Name(const QString& archivePath);

// The entries in central-directory order (libzip's index order), each checked against its
// local header: the same name there, and data that no other entry's span overlaps. Nothing,
// with `fault` in the users' language naming the entry, when the bytes do not hold that.
std::optional<std::vector<ZipDirectoryEntry>> readZipDirectory(const QString& archivePath,
                                                               QString& fault);

} // namespace scenes
