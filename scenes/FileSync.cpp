/*
 * Flushes through a read-only descriptor, which serves files and folders alike, since a folder
 * cannot be opened for writing.
 */
#include "scenes/FileSync.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace scenes {

bool syncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close() may overwrite errno, so fsync's value is kept and put back.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

} // namespace scenes
