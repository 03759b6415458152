#include "scenes/SceneFileWrite.h"

#include "scenes/StoreFolders.h"
#include "scenes/StoreLock.h"

#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

constexpr int kSuffixLength = 6;
constexpr time_t kAbandonedAfterSeconds = 60;

// Opens a new temporary beside `target`, created exclusively, with its name in `temporary`.
int createTemporary(const QByteArray& target, mode_t mode, QByteArray& temporary) {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + '.';
        for (int i = 0; i < kSuffixLength; ++i)
            temporary += kLetters[random() % (sizeof kLetters - 1)];
        const int fd = ::open(temporary.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool renameInto(const QByteArray& temporary, const QByteArray& target, ExistingFile existing) {
    if (existing == ExistingFile::Replace)
        return ::rename(temporary.constData(), target.constData()) == 0;
    if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE) == 0)
        return true;
    // File systems without the flag get the plain rename (the name was free just now).
    return (errno == EINVAL || errno == ENOSYS) &&
           ::rename(temporary.constData(), target.constData()) == 0;
}

} // namespace

bool isWriteTemporary(const QString& name) {
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.presets(\\.damaged(-[0-9]+)?)?\\.[A-Za-z0-9]{%1}$")
            .arg(kSuffixLength));
    return pattern.match(name).hasMatch();
}

bool isStoreHousekeeping(const QString& name) {
    return name == QLatin1String(kStoreLockFileName) || isWriteTemporary(name);
}

void removeLeftoverTemporaries(const QByteArray& nativeFolder) {
    const auto entries = listFolder(nativeFolder);
    if (!entries)
        return;
    const time_t now = std::time(nullptr);
    for (const FolderEntry& entry : *entries) {
        if (!isWriteTemporary(entry.name))
            continue;
        const QByteArray path = nativeFolder + '/' + entry.native;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue; // gone already, or not a file this program made
        struct stat info {};
        const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
        const bool abandoned = now - info.st_mtime > kAbandonedAfterSeconds;
        if (regular && (abandoned || ::flock(fd, LOCK_EX | LOCK_NB) == 0))
            ::unlink(path.constData());
        ::close(fd);
    }
}

bool writeFileAtomically(const QByteArray& nativePath, const QByteArray& bytes, mode_t mode,
                         ExistingFile existing, QString& reason, int& error) {
    QByteArray temporary;
    const int fd = createTemporary(nativePath, mode, temporary);
    if (fd < 0) {
        error = errno;
        reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    // Held until the rename, so that another writer's clean-up leaves this temporary alone.
    ::flock(fd, LOCK_EX | LOCK_NB);
    struct stat replaced {};
    // Only a regular file's permissions carry over: a link to /dev/zero would give 0666.
    if (existing == ExistingFile::Replace && ::stat(nativePath.constData(), &replaced) == 0 &&
        S_ISREG(replaced.st_mode))
        ::fchmod(fd, replaced.st_mode & 07777);
    // Renamed before it is closed, so the flock covers the temporary's whole life; the sync
    // has already reported what a close could.
    const bool ok =
        writeAll(fd, bytes) && ::fsync(fd) == 0 && renameInto(temporary, nativePath, existing);
    error = ok ? 0 : errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temporary.constData());
        reason = QString::fromLocal8Bit(std::strerror(error));
    }
    return ok;
}

bool writeAll(int fd, const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC; // the system wrote nothing and said nothing: no room
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace scenes
