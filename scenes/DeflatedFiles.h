#pragma once

// The store's files as libzip sources that hand over data already deflated: one deflate
// state serves every entry (libzip would make and free its 256 KiB per entry), each file is
// read whole with one open, fstat and read, and the import's caps are applied to what is
// about to be written, so that the export stops before it writes an archive the import
// would refuse.

#include "scenes/ArchiveCaps.h"

#include <QByteArray>
#include <QString>

#include <ctime>
#include <deque>
#include <memory>
#include <sys/types.h>
#include <vector>
#include <zip.h>
#include <zlib.h>

namespace scenes {

class DeflatedFiles {
public:
    // `files`: how many file entries the archive gets; the whole archive's expansion is
    // checked with the last one.
    explicit DeflatedFiles(int files);
    ~DeflatedFiles();
    DeflatedFiles(const DeflatedFiles&) = delete;
    DeflatedFiles& operator=(const DeflatedFiles&) = delete;

    // A source for `path`, stored as `entryName`; owned here, handed to zip_file_add.
    zip_source_t* source(zip_t* archive, const QString& path, const QString& entryName);

    // Why a source failed (the file at fault named), or empty.
    const QString& reason() const { return reason_; }

private:
    struct File {
        DeflatedFiles* owner = nullptr;
        QByteArray path;
        QString entryName;
        QString shownPath;
        bool prepared = false;
        uint64_t size = 0;
        uint64_t compressed = 0;
        uLong crc = 0;
        time_t mtime = 0;
        mode_t mode = 0;
        uint64_t position = 0;
        zip_error_t error;
    };
    static zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t);
    bool prepare(File& file);
    bool fail(File& file, const QString& why, int systemError);

    z_stream stream{};
    bool streamReady = false;
    int streamStrategy = Z_DEFAULT_STRATEGY;
    int filesLeft;
    UnpackedSizes sizes;
    std::vector<unsigned char> input, output;
    // Whose deflated bytes `output` holds.
    const File* holder = nullptr;
    std::deque<File> files;
    QString reason_;
};

} // namespace scenes
