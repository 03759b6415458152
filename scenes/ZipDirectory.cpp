/*
 * Reads a ZIP archive's central directory straight from the bytes, and accepts it only if each
 * entry matches its local header and has bytes of its own before the directory. findDirectory()
 * works back from the end of the file to the directory's place; readZipDirectory() then walks the
 * headers, applies their extra fields, checks each local header and finally compares the byte
 * ranges. Reads go through Reader, which gives all the bytes asked for or none.
 * directoryOverCaps() stops once the place is known, so it judges the declared totals cheaply,
 * while falseUtf8Name() needs the full walk.
 */
#include "scenes/ZipDirectory.h"

#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveSupport.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <zlib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

// Sizes of the fixed part of each record, signature included; names, extra fields and comments
// come after it. The end record and the longest comment make 22 + 65535 = 65557 bytes, the most
// findDirectory() has to search.
constexpr qint64 kEndRecordSize = 22;
constexpr qint64 kMaxCommentSize = 0xFFFF;
constexpr qint64 kCentralHeaderSize = 46;
constexpr qint64 kLocalHeaderSize = 30;
constexpr qint64 kZip64LocatorSize = 20;
constexpr qint64 kZip64EndRecordSize = 56;
// Far beyond the directory of any store (about 100 bytes an entry), and read whole.
constexpr qint64 kMaxDirectorySize = 32 * 1024 * 1024;
constexpr uint16_t kZip64Field = 0x0001;
constexpr uint16_t kUnicodePathField = 0x7075;

// Lowest byte first: 34 12 with size 2 gives 0x1234. The caller must have checked that the bytes
// are there, and `size` is at most 8. The cast keeps bytes above 0x7F from being sign-extended.
uint64_t little(const QByteArray& bytes, qsizetype at, int size) {
    uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[at + i]);
    return value;
}

QString damaged(const QString& why) {
    return SceneArchive::tr("el archivo está dañado (%1)").arg(why);
}

QString shownName(const QByteArray& raw) {
    return quoted(printableName(raw));
}

// One pread a read, and the size taken once: the directory walk reads every local header,
// and QFile would add a seek and a stat to each.
class Reader {
public:
    explicit Reader(const QString& path) : path(QFile::encodeName(path)) {}
    ~Reader() {
        if (fd >= 0)
            ::close(fd);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // If fstat() fails the descriptor stays open for the destructor to close. The size taken here
    // is the bound for every later read.
    bool open() {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        struct stat status;
        if (fd < 0 || ::fstat(fd, &status) != 0)
            return false;
        fileSize = status.st_size;
        return true;
    }
    qint64 size() const { return fileSize; }

    // Exactly `length` bytes at `offset`, or nothing. A short read comes from a window read
    // ahead: the local headers of thousands of entries follow each other, one read each.
    std::optional<QByteArray> at(qint64 offset, qint64 length) {
        // Written as a subtraction because offset + length could overflow with numbers taken from
        // the archive. A 64-bit offset too large for qint64 arrives negative and is turned down
        // here as well.
        if (offset < 0 || length < 0 || offset > size() || length > size() - offset)
            return std::nullopt;
        // Reads of up to 32 KiB go through the window; a longer one is read directly and leaves
        // the window as it was.
        if (length <= kWindowBytes / 2) {
            if (offset < windowStart || offset + length > windowStart + window.size()) {
                // The window starts at the wanted offset, so reads going forward keep hitting it:
                // 30 bytes at 100000 load 65536 bytes, and a header at 100500 then needs no pread.
                // Near the end of the file it is shorter, but never shorter than `length`.
                auto ahead = exactly(offset, std::min(kWindowBytes, size() - offset));
                if (!ahead)
                    return std::nullopt;
                window = std::move(*ahead);
                windowStart = offset;
            }
            return window.mid(offset - windowStart, length);
        }
        return exactly(offset, length);
    }

private:
    static constexpr qint64 kWindowBytes = 64 << 10;

    std::optional<QByteArray> exactly(qint64 offset, qint64 length) {
        QByteArray bytes(length, Qt::Uninitialized);
        // pread() may return less than asked, so it is repeated from where it stopped.
        for (qint64 done = 0; done < length;) {
            const ssize_t n =
                ::pread(fd, bytes.data() + done, size_t(length - done), offset + done);
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the file ended early, for instance because it shrank after open(); the
            // part already read is dropped, so no caller sees half a record.
            if (n <= 0)
                return std::nullopt;
            done += n;
        }
        return bytes;
    }

    // Holds the file's bytes from `windowStart` on; the two change together, and only after a
    // successful read.
    QByteArray window;
    qint64 windowStart = 0;
    QByteArray path;
    int fd = -1;
    qint64 fileSize = 0;
};

// As the archive declares it, with the offset counted from the start of the file. Nothing here is
// checked yet.
struct DirectoryPlace {
    uint64_t entries = 0;
    uint64_t size = 0;
    uint64_t offset = 0;
};

// The end-of-central-directory record nearest the end, and its ZIP64 twin when it defers
// to one.
std::optional<DirectoryPlace> findDirectory(Reader& reader, QString& fault) {
    const qint64 tailSize = std::min(reader.size(), kEndRecordSize + kMaxCommentSize);
    const auto tail = reader.at(reader.size() - tailSize, tailSize);
    if (!tail) {
        fault = damaged(SceneArchive::tr("no se puede leer su final"));
        return std::nullopt;
    }
    // The length is given so that exactly the four signature bytes are compared. Fewer than 22
    // bytes from there to the end cannot hold the record.
    const qsizetype end = tail->lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || tail->size() - end < kEndRecordSize) {
        fault = damaged(SceneArchive::tr("no tiene directorio central"));
        return std::nullopt;
    }
    DirectoryPlace place{little(*tail, end + 10, 2), little(*tail, end + 12, 4),
                         little(*tail, end + 16, 4)};
    // A field with all its bits set says the real number did not fit and stands in the ZIP64
    // record; one such field is enough to go and read it.
    const bool deferred =
        place.entries == 0xFFFF || place.size == 0xFFFFFFFF || place.offset == 0xFFFFFFFF;
    if (!deferred)
        return place;
    // Back from a position in the tail to one in the file. The locator lies right before the end
    // record: in a 1000-byte file with no comment, the record is at 978 and the locator at 958.
    // With no room for it the offset is negative and the read gives nothing.
    const qint64 endAt = reader.size() - tailSize + end;
    const auto locator = reader.at(endAt - kZip64LocatorSize, kZip64LocatorSize);
    if (!locator || !locator->startsWith(QByteArray("PK\x06\x07", 4))) {
        fault = damaged(SceneArchive::tr("falta el localizador ZIP64"));
        return std::nullopt;
    }
    // Bytes 8 to 15 of the locator hold the position of the ZIP64 end record; a false one fails
    // the read or the signature check.
    const auto record = reader.at(qint64(little(*locator, 8, 8)), kZip64EndRecordSize);
    if (!record || !record->startsWith(QByteArray("PK\x06\x06", 4))) {
        fault = damaged(SceneArchive::tr("falta el final ZIP64 del directorio"));
        return std::nullopt;
    }
    return DirectoryPlace{little(*record, 32, 8), little(*record, 40, 8), little(*record, 48, 8)};
}

// The extra fields of one header, by id: the ZIP64 sizes and the Unicode Path.
void readExtraFields(const QByteArray& extra, ZipDirectoryEntry& entry, uint64_t& uncompressed,
                     bool& broken) {
    // Each field is a 2-byte id, a 2-byte length and that many bytes of data. Up to three bytes
    // left over at the end are ignored, but a length running past the end marks the entry as
    // broken.
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const uint16_t id = uint16_t(little(extra, at, 2));
        const qsizetype length = qsizetype(little(extra, at + 2, 2));
        if (at + 4 + length > extra.size()) {
            broken = true;
            return;
        }
        const QByteArray data = extra.mid(at + 4, length);
        if (id == kZip64Field) {
            qsizetype next = 0;
            // The ZIP64 field holds only the values whose 32-bit place is all ones, one after
            // another. If only the local offset is deferred, the first 8 bytes are the offset.
            const auto take = [&](uint64_t& value) {
                if (value != 0xFFFFFFFF)
                    return;
                if (next + 8 > data.size()) {
                    broken = true;
                    return;
                }
                value = little(data, next, 8);
                next += 8;
            };
            // The order is the format's own and must stay. The uncompressed size is taken even
            // though the entry does not keep it, because skipping it would shift the two that
            // follow.
            take(uncompressed);
            take(entry.compressedSize);
            take(entry.localOffset);
        } else if (id == kUnicodePathField && data.size() >= 5 && data[0] == 1) {
            // Only for the name it was written for: a tool that renamed the entry without
            // knowing the field leaves it stale.
            const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(entry.rawName.constData()),
                                    uInt(entry.rawName.size()));
            // The data is a version byte, the CRC-32 of the raw name in 4 bytes, then the Unicode
            // name from byte 5 on.
            if (little(data, 1, 4) == crc)
                entry.unicodePath = data.mid(5);
        }
        at += 4 + length;
    }
}

// From the first byte of a local header up to, but not including, the byte after the compressed
// data. `entry` is the index in the result, which still finds the name once the spans are sorted.
struct Span {
    uint64_t begin = 0;
    uint64_t end = 0;
    size_t entry = 0;
};

} // namespace

std::optional<QString> directoryOverCaps(const QString& archivePath) {
    Reader reader(archivePath);
    QString ignored;
    // An archive that cannot be opened or has no directory is not over any cap: the answer is
    // empty, and the reason is left for readZipDirectory() to give.
    const auto place = reader.open() ? findDirectory(reader, ignored) : std::nullopt;
    if (!place)
        return std::nullopt;
    if (place->entries > uint64_t(kMaxImportEntries))
        return SceneArchive::tr("el archivo tiene más de %1 entradas").arg(kMaxImportEntries);
    if (place->size > uint64_t(kMaxDirectorySize))
        return SceneArchive::tr("el directorio central del archivo ocupa más de %1 MiB")
            .arg(kMaxDirectorySize >> 20);
    return std::nullopt;
}

std::optional<std::vector<ZipDirectoryEntry>> readZipDirectory(const QString& archivePath,
                                                               QString& fault) {
    Reader reader(archivePath);
    if (!reader.open()) {
        fault = SceneArchive::tr("no se puede leer %1").arg(quoted(archivePath));
        return std::nullopt;
    }
    const auto place = findDirectory(reader, fault);
    if (!place)
        return std::nullopt;
    // Both are checked while unsigned, before the casts below, and the size cap limits what is
    // read into memory. That the two together fit in the file is checked by the read itself.
    if (place->size > uint64_t(kMaxDirectorySize) || place->offset > uint64_t(reader.size())) {
        fault = damaged(SceneArchive::tr("el directorio central no cabe en el archivo"));
        return std::nullopt;
    }
    const auto directory = reader.at(qint64(place->offset), qint64(place->size));
    if (!directory) {
        fault = damaged(SceneArchive::tr("el directorio central no cabe en el archivo"));
        return std::nullopt;
    }

    std::vector<ZipDirectoryEntry> entries;
    std::vector<Span> spans;
    qsizetype at = 0;
    // The count is the archive's word, so no memory is reserved from it. Every round must find 46
    // more bytes of directory, so a false count ends at the cut-off check.
    for (uint64_t i = 0; i < place->entries; ++i) {
        if (at + kCentralHeaderSize > directory->size() ||
            !directory->mid(at, 4).startsWith(QByteArray("PK\x01\x02", 4))) {
            fault = damaged(SceneArchive::tr("el directorio central está cortado"));
            return std::nullopt;
        }
        const qsizetype nameLength = qsizetype(little(*directory, at + 28, 2));
        const qsizetype extraLength = qsizetype(little(*directory, at + 30, 2));
        const qsizetype commentLength = qsizetype(little(*directory, at + 32, 2));
        // The three lengths are at most 65535 each, so the sum cannot overflow, and every slice
        // taken below lies inside the directory.
        if (at + kCentralHeaderSize + nameLength + extraLength + commentLength >
            directory->size()) {
            fault = damaged(SceneArchive::tr("el directorio central está cortado"));
            return std::nullopt;
        }
        ZipDirectoryEntry entry;
        // The high byte of the "version made by" field, which names the system whose attribute
        // rules apply.
        entry.system = uint8_t(little(*directory, at + 5, 1));
        entry.flags = uint16_t(little(*directory, at + 8, 2));
        entry.compressedSize = little(*directory, at + 20, 4);
        uint64_t uncompressed = little(*directory, at + 24, 4);
        entry.externalAttributes = uint32_t(little(*directory, at + 38, 4));
        entry.localOffset = little(*directory, at + 42, 4);
        entry.rawName = directory->mid(at + kCentralHeaderSize, nameLength);
        bool broken = false;
        readExtraFields(directory->mid(at + kCentralHeaderSize + nameLength, extraLength), entry,
                        uncompressed, broken);
        if (broken) {
            fault = SceneArchive::tr("la entrada %1 está dañada (campos extra)")
                        .arg(shownName(entry.rawName));
            return std::nullopt;
        }
        at += kCentralHeaderSize + nameLength + extraLength + commentLength;

        // The header and, most often, the name in one read (the name is checked below).
        const qint64 left = entry.localOffset < uint64_t(reader.size())
                                ? reader.size() - qint64(entry.localOffset)
                                : 0;
        // For a 12-byte name this asks for 42 bytes, or for what is left of the file if that is
        // less. It never asks for under 30, so an offset at or past the end makes the read fail
        // instead of giving a short header.
        const auto local =
            reader.at(qint64(entry.localOffset),
                      std::max(kLocalHeaderSize,
                               std::min(left, kLocalHeaderSize + qint64(entry.rawName.size()))));
        if (!local || !local->startsWith(QByteArray("PK\x03\x04", 4))) {
            fault = SceneArchive::tr("la entrada %1 está dañada (falta su cabecera local)")
                        .arg(shownName(entry.rawName));
            return std::nullopt;
        }
        const qint64 localName = qint64(little(*local, 26, 2));
        // The local extra field can differ in length from the central one, so the start of the
        // data has to come from this header.
        const qint64 localExtra = qint64(little(*local, 28, 2));
        // When the local name is as long as the part already read, no second read is needed.
        // Otherwise it is read at its own length, and a failed read has no value, which also
        // counts as a different name.
        const auto nameThere =
            localName == local->size() - kLocalHeaderSize
                ? std::optional<QByteArray>(local->mid(kLocalHeaderSize))
                : reader.at(qint64(entry.localOffset) + kLocalHeaderSize, localName);
        if (nameThere != entry.rawName) {
            fault = SceneArchive::tr("la entrada %1 tiene otro nombre en su cabecera local")
                        .arg(shownName(entry.rawName));
            return std::nullopt;
        }
        // With the header at 100, a 5-byte name, no extra field and 50 compressed bytes, the end
        // is 185. Ending exactly where the directory begins is allowed.
        const uint64_t end = entry.localOffset +
                             uint64_t(kLocalHeaderSize + localName + localExtra) +
                             entry.compressedSize;
        if (end < entry.localOffset || end > place->offset) {
            fault = SceneArchive::tr("la entrada %1 está dañada (sus datos se salen del archivo)")
                        .arg(shownName(entry.rawName));
            return std::nullopt;
        }
        // Pushed before the entry, so that entries.size() is the index the entry is about to get.
        spans.push_back({entry.localOffset, end, entries.size()});
        entries.push_back(std::move(entry));
    }

    // Entries that share bytes are how a small archive unpacks to a huge one.
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.begin < b.begin; });
    // Once sorted by start, comparing neighbours is enough: if two spans overlap anywhere, some
    // neighbouring pair does. 100 to 185 followed by 185 to 300 only touch and pass, while two
    // entries naming the same local header overlap.
    for (size_t i = 1; i < spans.size(); ++i)
        if (spans[i].begin < spans[i - 1].end) {
            fault = SceneArchive::tr("las entradas %1 y %2 comparten sus datos")
                        .arg(shownName(entries[spans[i - 1].entry].rawName),
                             shownName(entries[spans[i].entry].rawName));
            return std::nullopt;
        }
    return entries;
}

std::optional<QString> falseUtf8Name(const QString& archivePath) {
    QString ignored;
    const auto entries = readZipDirectory(archivePath, ignored);
    // A directory that cannot be read gives no answer here, so an empty result does not mean the
    // archive is sound.
    if (!entries)
        return std::nullopt;
    // Only names whose flag claims UTF-8 are tested; without the flag other encodings are allowed.
    // The first false claim ends the search.
    for (const ZipDirectoryEntry& entry : *entries)
        if ((entry.flags & kZipUtf8Flag) && !QByteArrayView(entry.rawName).isValidUtf8())
            return damaged(SceneArchive::tr("la entrada %1 no tiene un nombre UTF-8 válido")
                               .arg(shownName(entry.rawName)));
    return std::nullopt;
}

} // namespace scenes
