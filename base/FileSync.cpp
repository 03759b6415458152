/*
 * Forces written data to the disk through a briefly opened descriptor, for one path or for whole
 * file systems.
 */
#include "base/FileSync.h"

#include <QFile>

#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

bool syncToDisk(const QString& path) {
    // Reading access is enough for fsync, and a folder cannot be opened for writing.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // close() may overwrite errno, so the sync's own value is put back.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

bool syncFileSystems(const QStringList& folders) {
    QSet<dev_t> synced;
    for (const QString& folder : folders) {
        const int fd =
            ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat status {};
        bool ok = ::fstat(fd, &status) == 0;
        // Two folders on one device cause a single syncfs.
        if (ok && !synced.contains(status.st_dev)) {
            ok = ::syncfs(fd) == 0;
            synced.insert(status.st_dev);
        }
        const int error = errno;
        ::close(fd);
        errno = error;
        if (!ok)
            return false;
    }
    return true;
}

} // namespace base
