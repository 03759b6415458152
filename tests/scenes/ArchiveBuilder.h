#pragma once

// Zip archives made to order for the import tests, hostile ones included: libzip writes
// them in memory, and the patch helpers then make them lie about themselves.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <map>
#include <string>

class ArchiveBuilder {
public:
    // `unixMode` (type and permission bits) is recorded as a Unix entry's attributes.
    ArchiveBuilder& file(const QByteArray& name, const QByteArray& content, uint32_t unixMode = 0);
    ArchiveBuilder& folder(const QByteArray& name);
    // The archive's bytes; an empty archive cannot be made by libzip, see emptyArchive().
    QByteArray bytes() const;

private:
    struct Item {
        QByteArray name;
        QByteArray content;
        uint32_t unixMode = 0;
        bool folder = false;
    };
    QList<Item> items;
};

// The 22 bytes of an archive with no entries (an end-of-central-directory record alone).
QByteArray emptyArchive();

// Rewrites the uncompressed size the local and central headers declare for `name`.
QByteArray withDeclaredSize(QByteArray archive, const QByteArray& name, uint32_t size);
// Sets the UTF-8 flag (general-purpose bit 11) of `name` in both headers.
QByteArray withUtf8Flag(QByteArray archive, const QByteArray& name);
// Overwrites the name bytes (same length) in the local header, the central one, or both.
enum class Headers { Local, Central, Both };
QByteArray renamed(QByteArray archive, const QByteArray& name, const QByteArray& to,
                   Headers headers);
// Sets the host system that made `name` (the upper byte of "version made by").
QByteArray withMadeBy(QByteArray archive, const QByteArray& name, uint8_t system);
// Rewrites the compressed size in the central header only: the entry then claims the bytes
// that follow its own, up to `size`.
QByteArray withCentralCompressedSize(QByteArray archive, const QByteArray& name, uint32_t size);

// A classroom file that reads as one scene named `label`: the import takes only files that
// read as scenes. The same label gives the same bytes.
QByteArray classroom(const QByteArray& label);

// SHA-256 of the bytes, in hexadecimal.
std::string checksum(const QByteArray& bytes);

// Every file and folder below `folder`: relative path -> SHA-256 of the content, or "/"
// for a folder. Two trees are the same exactly when these are equal.
std::map<std::string, std::string> treeChecksums(const QString& folder);

void writeFile(const QString& path, const QByteArray& bytes);
