/*
 * Gives libzip a write-only source that lands in a file on disk. callback turns each libzip
 * command into work on one Output: beginning a write creates the temporary, writes and seeks move
 * a position over one contiguous buffer, and a commit flushes, closes and renames. A rollback or
 * the final free drops a temporary that was not committed. Once the source exists it owns the
 * Output, which the free command deletes.
 */
#include "scenes/ArchiveOutput.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

// A threshold rather than a cap: a write is added to the buffer whole before the size is compared.
constexpr qsizetype kFlushBytes = qsizetype(1) << 20;
constexpr int kTemporaryTries = 100;

struct Output {
    QByteArray path;
    QByteArray temporary;
    // -1 means that no temporary is open, which is what makes dropTemporary do nothing after a
    // commit.
    int fd = -1;
    // The bytes from `bufferStart` on that are not on the disk yet.
    QByteArray buffer;
    // File offset of the buffer's first byte; `position` is where the next write goes and `end`
    // the highest offset written, which seeks from the end count from.
    zip_int64_t bufferStart = 0;
    zip_int64_t position = 0;
    zip_int64_t end = 0;
    zip_error_t error;

    // Records the error for a later ZIP_SOURCE_ERROR and returns -1, so a failing command can do
    // both in one return.
    zip_int64_t fail(int zipError, int systemError) {
        zip_error_set(&error, zipError, systemError);
        return -1;
    }

    // pwrite takes its own offset, so a buffer can go over bytes already on the disk. After a
    // failure the buffer and its start are unchanged.
    bool flush() {
        qsizetype done = 0;
        while (done < buffer.size()) {
            const ssize_t n = ::pwrite(fd, buffer.constData() + done, size_t(buffer.size() - done),
                                       off_t(bufferStart + done));
            if (n < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes sets no errno and would repeat forever, so it counts as EIO.
            if (n <= 0) {
                fail(ZIP_ER_WRITE, n < 0 ? errno : EIO);
                return false;
            }
            done += n;
        }
        bufferStart += done;
        buffer.clear();
        return true;
    }

    // With 500 bytes buffered from offset 0, writing 30 at position 100 copies over bytes 100 to
    // 129; the buffer stays at 500 and `end` does not move.
    zip_int64_t write(const void* data, zip_uint64_t length) {
        // Anywhere but inside or right after the buffered bytes (a header written again
        // after the buffer went to the disk), the buffer goes first.
        if (position < bufferStart || position > bufferStart + buffer.size()) {
            if (!flush())
                return -1;
            // The buffer is empty after the flush, so it can start again at any offset.
            bufferStart = position;
        }
        const qsizetype at = qsizetype(position - bufferStart);
        // Grows only: a header written again must not cut off the entry data behind it.
        if (buffer.size() < at + qsizetype(length))
            buffer.resize(at + qsizetype(length));
        std::memcpy(buffer.data() + at, data, size_t(length));
        position += zip_int64_t(length);
        end = std::max(end, position);
        if (buffer.size() >= kFlushBytes && !flush())
            return -1;
        return zip_int64_t(length);
    }

    // Beside the target, named as libzip names its own, with the target's permissions when
    // there is one and the umask's otherwise.
    zip_int64_t beginWrite() {
        struct stat status {};
        const mode_t mode =
            ::stat(path.constData(), &status) == 0 ? (status.st_mode & 07777) : 0666;
        static const char kChars[] =
            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        // Only a name already taken is worth another try; any other error ends the loop at once.
        for (int attempt = 0; attempt < kTemporaryTries; ++attempt) {
            temporary = path + '.';
            for (int i = 0; i < 6; ++i)
                temporary += kChars[QRandomGenerator::global()->bounded(int(sizeof kChars) - 1)];
            // O_EXCL makes an existing name fail, so no other file is ever opened and overwritten
            // here.
            fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0 || errno != EEXIST)
                break;
        }
        if (fd < 0)
            return fail(ZIP_ER_TMPOPEN, errno);
        buffer.reserve(kFlushBytes + (qsizetype(64) << 10));
        bufferStart = position = end = 0;
        return 0;
    }

    void dropTemporary() {
        if (fd < 0)
            return;
        ::close(fd);
        fd = -1;
        ::unlink(temporary.constData());
    }

    // The rename comes last, after the flush and a successful close, so a failure at any step
    // leaves the target as it was.
    zip_int64_t commitWrite() {
        if (!flush()) {
            dropTemporary();
            return -1;
        }
        const int closed = ::close(fd);
        // Cleared whatever close returned, so that the later free does not close the same number
        // again.
        fd = -1;
        if (closed != 0) {
            // Saved first, since unlink may change errno.
            const int reason = errno;
            ::unlink(temporary.constData());
            return fail(ZIP_ER_WRITE, reason);
        }
        if (std::rename(temporary.constData(), path.constData()) != 0) {
            const int reason = errno;
            ::unlink(temporary.constData());
            return fail(ZIP_ER_RENAME, reason);
        }
        return 0;
    }
};

zip_int64_t callback(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Output& out = *static_cast<Output*>(state);
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_BEGIN_WRITE,
            ZIP_SOURCE_COMMIT_WRITE, ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE,
            ZIP_SOURCE_SEEK_WRITE, ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
    // libzip takes a read error with ENOENT to mean that the archive does not exist yet.
    case ZIP_SOURCE_STAT:
        // No archive to read: libzip starts a new one.
        return out.fail(ZIP_ER_READ, ENOENT);
    case ZIP_SOURCE_OPEN:
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_TELL:
        return 0;
    case ZIP_SOURCE_READ:
    case ZIP_SOURCE_SEEK:
        return out.fail(ZIP_ER_OPNOTSUPP, 0);
    case ZIP_SOURCE_BEGIN_WRITE:
        return out.beginWrite();
    case ZIP_SOURCE_WRITE:
        return out.write(data, length);
    case ZIP_SOURCE_SEEK_WRITE: {
        // Works out the target from the current position or the end, and sets the error itself
        // when the offset is invalid. No bytes move until the next write.
        const zip_int64_t to = zip_source_seek_compute_offset(
            zip_uint64_t(out.position), zip_uint64_t(out.end), data, length, &out.error);
        if (to < 0)
            return -1;
        out.position = to;
        return 0;
    }
    case ZIP_SOURCE_TELL_WRITE:
        return out.position;
    case ZIP_SOURCE_COMMIT_WRITE:
        return out.commitWrite();
    case ZIP_SOURCE_ROLLBACK_WRITE:
        out.dropTemporary();
        return 0;
    case ZIP_SOURCE_REMOVE:
        // A file already gone counts as removed.
        if (::unlink(out.path.constData()) != 0 && errno != ENOENT)
            return out.fail(ZIP_ER_REMOVE, errno);
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&out.error, data, length);
    case ZIP_SOURCE_FREE:
        out.dropTemporary();
        zip_error_fini(&out.error);
        delete &out;
        return 0;
    default:
        return out.fail(ZIP_ER_OPNOTSUPP, 0);
    }
}

} // namespace

// Touches no file yet: the temporary is created when libzip begins to write.
zip_source_t* archiveOutput(const QString& path, zip_error_t* error) {
    auto* out = new Output;
    out->path = QFile::encodeName(path);
    zip_error_init(&out->error);
    zip_source_t* source = zip_source_function_create(callback, out, error);
    // Without a source no free command will come, so the Output is released here.
    if (!source) {
        zip_error_fini(&out->error);
        delete out;
    }
    return source;
}

} // namespace scenes
