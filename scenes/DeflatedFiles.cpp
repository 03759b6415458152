/*
 * Feeds files to libzip as finished raw deflate data. callback answers libzip's commands and has
 * prepare read, check and deflate a whole file before its size, CRC or bytes are given out. All
 * entries share one z_stream and one pair of buffers, so only the file that `holder` points to has
 * its bytes at hand; another is prepared again when libzip opens or reads it. libzip keeps
 * pointers into this object, which must therefore outlive its use of the sources.
 */
#include "scenes/DeflatedFiles.h"

#include "base/SystemErrorText.h"
#include "scenes/SceneArchiveSupport.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

constexpr size_t kShortFileBytes = 2048;

} // namespace

// A failed deflateInit2 is not reported here: each prepare then fails with ENOMEM. The negative
// window bits leave out the zlib header and trailer, which zip entries do not carry.
DeflatedFiles::DeflatedFiles(int files) : filesLeft(files) {
    // Raw deflate at libzip's own settings (level 6, 32 KiB window).
    streamReady = deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8,
                               Z_DEFAULT_STRATEGY) == Z_OK;
}

DeflatedFiles::~DeflatedFiles() {
    if (streamReady)
        deflateEnd(&stream);
    // Finished here because the free command does nothing.
    for (File& file : files)
        zip_error_fini(&file.error);
}

zip_source_t* DeflatedFiles::source(zip_t* archive, const QString& path, const QString& entryName) {
    // A deque does not move its elements when it grows at the end, so the File pointers libzip
    // already holds stay valid.
    File& file = files.emplace_back();
    file.owner = this;
    file.path = QFile::encodeName(path);
    file.entryName = entryName;
    file.shownPath = path;
    zip_error_init(&file.error);
    return zip_source_function(archive, &DeflatedFiles::callback, &file);
}

// Keeps the first reason only, while the file's own zip error is set each time. Always returns
// false, for the caller to pass on.
bool DeflatedFiles::fail(File& file, const QString& why, int systemError) {
    if (reason_.isEmpty())
        reason_ = why;
    zip_error_set(&file.error, ZIP_ER_READ, systemError);
    return false;
}

// The first call for a file records its metadata and counts it against the caps; later calls only
// fill `output` again.
bool DeflatedFiles::prepare(File& file) {
    const auto unreadable = [&](int error) {
        return fail(file,
                    SceneArchive::tr("no se puede leer %1: %2")
                        .arg(quoted(file.shownPath), base::systemErrorText(error)),
                    error);
    };
    if (!streamReady)
        return unreadable(ENOMEM);
    const int fd = ::open(file.path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        // Saved before close can change errno.
        const int error = errno;
        ::close(fd);
        return unreadable(error);
    }
    // One byte more than the cap shows a file that grew past it since it was listed.
    input.resize(size_t(std::min<off_t>(status.st_size, kMaxEntryBytes)) + 1);
    size_t got = 0;
    // A read may return less than asked. A file of 20,480 bytes gets a buffer of 20,481, so the
    // loop goes on until a read returns 0.
    while (got < input.size()) {
        const ssize_t n = ::read(fd, input.data() + got, input.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return unreadable(error);
        }
        if (n == 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    // Counting an entry twice would inflate the totals the caps are checked against.
    const bool firstTime = !file.prepared;
    if (firstTime) {
        if (auto fault = sizes.addSize(file.entryName, got))
            return fail(file,
                        SceneArchive::tr("la importación no aceptaría el archivo: %1").arg(*fault),
                        0);
    } else if (got != file.size) {
        // libzip may already have the size from the first reading, which a different length would
        // contradict.
        return fail(
            file,
            SceneArchive::tr("%1 ha cambiado mientras se exportaba").arg(quoted(file.shownPath)),
            0);
    }

    // Starts a new stream in the memory already allocated. The strategy is changed right after,
    // while no input is pending, and only when it differs from the last one.
    deflateReset(&stream);
    // The cipher text of a scene or two repeats nothing for matching to find: Huffman coding
    // alone packs it as small, in four fifths of the time (a store of one-scene classrooms
    // is mostly such files).
    const int strategy = got < kShortFileBytes ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY;
    if (strategy != streamStrategy &&
        deflateParams(&stream, Z_DEFAULT_COMPRESSION, strategy) == Z_OK)
        streamStrategy = strategy;
    // With room for the worst case, one deflate call with Z_FINISH must reach the end; any other
    // result is a failure.
    output.resize(deflateBound(&stream, uLong(got)));
    stream.next_in = input.data();
    stream.avail_in = uInt(got);
    stream.next_out = output.data();
    stream.avail_out = uInt(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        return unreadable(ENOMEM);
    // From here on `output` is this file's, and opening or reading it needs no new preparation.
    holder = &file;
    if (!firstTime)
        return true;
    file.prepared = true;
    file.size = got;
    file.compressed = stream.total_out;
    file.crc = crc32(0L, input.data(), uInt(got));
    file.mtime = status.st_mtime;
    file.mode = status.st_mode;
    auto fault = sizes.addCompressed(file.entryName, file.size, file.compressed);
    // With three files the count goes 3, 2, 1, 0, so the total is checked while the third is
    // prepared.
    if (!fault && --filesLeft == 0)
        fault = sizes.totalFault();
    if (fault)
        return fail(file,
                    SceneArchive::tr("la importación no aceptaría el archivo: %1").arg(*fault), 0);
    return true;
}

// Static because libzip takes a plain function; `state` is the File given in source, and its owner
// leads back to the shared buffers.
zip_int64_t DeflatedFiles::callback(void* state, void* data, zip_uint64_t length,
                                    zip_source_cmd_t command) {
    File& file = *static_cast<File*>(state);
    DeflatedFiles& self = *file.owner;
    switch (command) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              ZIP_SOURCE_GET_FILE_ATTRIBUTES, -1);
    case ZIP_SOURCE_STAT: {
        if (length < sizeof(zip_stat_t) || (!file.prepared && !self.prepare(file)))
            return -1;
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC |
                      ZIP_STAT_MTIME | ZIP_STAT_ENCRYPTION_METHOD;
        stat->size = file.size;
        stat->comp_size = file.compressed;
        // Stating the method together with both sizes and the CRC lets libzip copy the bytes as
        // they are instead of deflating them again.
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->encryption_method = ZIP_EM_NONE;
        stat->crc = uint32_t(file.crc);
        stat->mtime = file.mtime;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_GET_FILE_ATTRIBUTES: {
        if (length < sizeof(zip_file_attributes_t) || (!file.prepared && !self.prepare(file)))
            return -1;
        auto* attributes = static_cast<zip_file_attributes_t*>(data);
        zip_file_attributes_init(attributes);
        // The Unix mode, so that unzip restores it as zip would.
        attributes->valid =
            ZIP_FILE_ATTRIBUTES_HOST_SYSTEM | ZIP_FILE_ATTRIBUTES_EXTERNAL_FILE_ATTRIBUTES;
        attributes->host_system = ZIP_OPSYS_UNIX;
        // The mode belongs in the upper 16 bits: octal 100644 is 0x81A4 and becomes 0x81A40000.
        attributes->external_file_attributes = zip_uint32_t(file.mode) << 16;
        return sizeof(zip_file_attributes_t);
    }
    case ZIP_SOURCE_OPEN:
        // Another entry's bytes may have been deflated since this one's were.
        if (self.holder != &file && !self.prepare(file))
            return -1;
        // libzip may open a source more than once, and each time reads from the start.
        file.position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        // prepare leaves `position` alone, so reading goes on where it stopped.
        if (self.holder != &file && !self.prepare(file))
            return -1;
        // With 1000 compressed bytes and 900 handed over, a request for 8192 gets 100 and the next
        // gets 0, the end of the data.
        const uint64_t n = std::min<uint64_t>(length, file.compressed - file.position);
        std::memcpy(data, self.output.data() + file.position, size_t(n));
        file.position += n;
        return zip_int64_t(n);
    }
    // Nothing to release: the File stays in the deque until the destructor.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&file.error, data, length);
    default:
        zip_error_set(&file.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace scenes
