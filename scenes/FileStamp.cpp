/*
 * Takes stamps of paths and tells whether two looks saw the same state. The order matters:
 * stampClock() first, then stampOf(), then the read, so that settledBefore() compares the last
 * change with a moment before the reading began.
 */
#include "scenes/FileStamp.h"

#include <cerrno>

#include <sys/stat.h>

namespace scenes {
namespace {

constexpr long kSettleSeconds = 1;

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool FileStamp::operator==(const FileStamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && sameTime(modified, other.modified) &&
           sameTime(changed, other.changed);
}

timespec stampClock() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

std::optional<FileStamp> stampOf(const QByteArray& nativePath) {
    struct stat status {};
    if (::stat(nativePath.constData(), &status) != 0) {
        // ENOTDIR means that a parent in the path is no folder, so the path cannot exist either.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileStamp{};
        return std::nullopt;
    }
    return FileStamp{true,           status.st_dev,  status.st_ino,
                     status.st_size, status.st_mtim, status.st_ctim};
}

bool settledBefore(const FileStamp& stamp, const timespec& before) {
    if (!stamp.exists)
        return true;
    // With a change at 10.5 s, a look at 11.5 s is not settled, since the gap must exceed one
    // second; 11.6 s is.
    return stamp.changed.tv_sec + kSettleSeconds < before.tv_sec ||
           (stamp.changed.tv_sec + kSettleSeconds == before.tv_sec &&
            stamp.changed.tv_nsec < before.tv_nsec);
}

} // namespace scenes
