/*
 * Makes zip archives in memory with libzip and then alters single header fields in the finished
 * bytes, for archives whose headers contradict each other or their data. ArchiveBuilder collects
 * items in order and bytes() writes them out; the functions that alter an archive take such bytes
 * by value, go through patched() and return the result, so they can be chained. The last helpers
 * write files and take checksums of a folder tree, so that two states of it can be compared.
 * Failures are reported through gtest, so all this belongs inside a running test.
 */
#include "ArchiveBuilder.h"

#include "scenes/ManualPresetJson.h"
#include "scenes/SceneFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <zip.h>

// A scene file holding one scene with only its first field set, from UTF-8 bytes. If enciphering
// fails, the test is marked failed and the result is empty.
QByteArray classroom(const QByteArray& label) {
    QString error;
    const auto text = scenes::encipherSceneJson(
        scenesToJsonText({{QString::fromUtf8(label), "", "", "", 0, 0, 0}}), error);
    EXPECT_TRUE(text) << error.toStdString();
    return text.value_or(QString()).toUtf8();
}

// A `unixMode` of 0 means that bytes() sets no Unix attributes on the entry.
ArchiveBuilder& ArchiveBuilder::file(const QByteArray& name, const QByteArray& content,
                                     uint32_t unixMode) {
    items.append({name, content, unixMode, false});
    return *this;
}

// libzip adds a missing trailing slash to the name, so a later patch must look for "name/".
ArchiveBuilder& ArchiveBuilder::folder(const QByteArray& name) {
    items.append({name, {}, 0, true});
    return *this;
}

QByteArray ArchiveBuilder::bytes() const {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    EXPECT_NE(archive, nullptr) << zip_error_strerror(&error);
    // zip_close() drops the archive's own reference to the buffer; this extra one keeps it
    // readable afterwards, until zip_source_free() below.
    zip_source_keep(buffer);
    for (const Item& item : items) {
        zip_int64_t index;
        if (item.folder) {
            index = zip_dir_add(archive, item.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            // The last argument, 0, leaves the memory with the item. libzip reads it only in
            // zip_close(), so the items must stay unchanged until then.
            zip_source_t* source = zip_source_buffer(archive, item.content.constData(),
                                                     zip_uint64_t(item.content.size()), 0);
            index = zip_file_add(archive, item.name.constData(), source, ZIP_FL_ENC_RAW);
        }
        // libzip refuses a name already in the archive, so two entries of one name need renamed()
        // on the finished bytes.
        EXPECT_GE(index, 0) << zip_strerror(archive);
        // The Unix mode sits in the upper half of the external attributes: 0100644 (0x81A4)
        // becomes 0x81A40000.
        if (item.unixMode)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             item.unixMode << 16);
    }
    EXPECT_EQ(zip_close(archive), 0) << zip_strerror(archive);
    QByteArray bytes;
    EXPECT_EQ(zip_source_open(buffer), 0);
    // The position at the end gives the size for the result; the next seek goes back so that the
    // read starts at the first byte.
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(qsizetype(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    EXPECT_EQ(zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size())), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// Just the end-of-directory record, 4 signature bytes and 18 zeros, with every count at zero.
// libzip by default writes nothing for an archive without entries.
QByteArray emptyArchive() {
    QByteArray record("PK\x05\x06", 4);
    record.append(18, '\0');
    return record;
}

namespace {

// Little-endian: the bytes 34 12 give 0x1234. Without the casts to uint8_t a signed char from 0x80
// up would spread its sign into the high byte.
uint16_t read16(const QByteArray& bytes, qsizetype at) {
    return uint16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8);
}

void write32(QByteArray& bytes, qsizetype at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace

namespace {

void write16(QByteArray& bytes, qsizetype at, uint16_t value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

enum class Field { MadeByHost, Flags, CompressedSize, UncompressedSize, Name };

// Where a field lies in a local header (signature PK\3\4) and a central one (PK\1\2).
qsizetype offsetOf(Field field, bool central) {
    switch (field) {
    case Field::MadeByHost:
        // Only the central header says which system made the entry, so this field must be patched
        // with Headers::Central; -1 is no usable offset.
        return central ? 5 : -1;
    case Field::Flags:
        return central ? 8 : 6;
    case Field::CompressedSize:
        return central ? 20 : 18;
    case Field::UncompressedSize:
        return central ? 24 : 22;
    case Field::Name:
        return central ? 46 : 30;
    }
    return 0;
}

// Calls `patch` with the position of `field` in every header of `name`.
QByteArray patched(QByteArray archive, const QByteArray& name, Headers headers, Field field,
                   const std::function<void(QByteArray&, qsizetype)>& patch) {
    int count = 0;
    for (const bool central : {false, true}) {
        if ((central && headers == Headers::Local) || (!central && headers == Headers::Central))
            continue;
        const QByteArray signature(central ? "PK\x01\x02" : "PK\x03\x04", 4);
        const qsizetype nameLengthAt = central ? 28 : 26;
        // A signature may also turn up inside file data, so a hit counts only if the name stored
        // at that place, at its stored length, equals `name`.
        for (qsizetype at = archive.indexOf(signature); at >= 0;
             at = archive.indexOf(signature, at + 1))
            if (archive.mid(at + offsetOf(Field::Name, central),
                            read16(archive, at + nameLengthAt)) == name) {
                patch(archive, at + offsetOf(field, central));
                ++count;
            }
    }
    // One hit is expected per kind of header. A misspelt name fails here, and so does one that two
    // entries share, so other patches to an entry come before renaming it to another's name.
    EXPECT_EQ(count, headers == Headers::Both ? 2 : 1) << name.constData();
    return archive;
}

} // namespace

// Both headers agree on the false size; only the data itself disagrees with it.
QByteArray withDeclaredSize(QByteArray archive, const QByteArray& name, uint32_t size) {
    return patched(std::move(archive), name, Headers::Both, Field::UncompressedSize,
                   [&](QByteArray& bytes, qsizetype at) { write32(bytes, at, size); });
}

QByteArray withMadeBy(QByteArray archive, const QByteArray& name, uint8_t system) {
    return patched(std::move(archive), name, Headers::Central, Field::MadeByHost,
                   [&](QByteArray& bytes, qsizetype at) { bytes[at] = char(system); });
}

QByteArray withUtf8Flag(QByteArray archive, const QByteArray& name) {
    // Sets bit 11, which declares the name to be UTF-8, and keeps the other flags: 0x0008 becomes
    // 0x0808. The name's bytes stay as they are.
    return patched(
        std::move(archive), name, Headers::Both, Field::Flags,
        [](QByteArray& bytes, qsizetype at) { write16(bytes, at, read16(bytes, at) | 0x800); });
}

QByteArray renamed(QByteArray archive, const QByteArray& name, const QByteArray& to,
                   Headers headers) {
    // The name is overwritten in place, so another length would shift all that follows and break
    // the stored offsets and name length.
    EXPECT_EQ(name.size(), to.size());
    return patched(std::move(archive), name, headers, Field::Name,
                   [&](QByteArray& bytes, qsizetype at) { bytes.replace(at, to.size(), to); });
}

// The local header keeps the true size, so the two headers contradict each other.
QByteArray withCentralCompressedSize(QByteArray archive, const QByteArray& name, uint32_t size) {
    return patched(std::move(archive), name, Headers::Central, Field::CompressedSize,
                   [&](QByteArray& bytes, qsizetype at) { write32(bytes, at, size); });
}

std::string checksum(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

// Keyed by relative path, so two trees compare equal whatever order the iterator took. Hidden
// entries count too, and a folder is marked "/", which no hex checksum can equal.
std::map<std::string, std::string> treeChecksums(const QString& folder) {
    std::map<std::string, std::string> sums;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const std::string relative = QDir(folder).relativeFilePath(path).toStdString();
        // isDir() follows links, so without the second test a link to a folder would pass for a
        // real one.
        if (it.fileInfo().isDir() && !it.fileInfo().isSymLink()) {
            sums[relative] = "/";
            continue;
        }
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        sums[relative] = checksum(file.readAll());
    }
    return sums;
}

// Makes missing parent folders and replaces an existing file. A failed ASSERT leaves only this
// function; the calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}
