/*
 * Uses a file lock to show other processes whether a window is running. A claim keeps the locked
 * descriptor in fd_, so the kernel drops the lock when the owner is destroyed or its process dies,
 * and no stale state is left to clear. The probe tries a shared lock on the same file and gives it
 * up at once. Both sides get the path from lockPath, so they agree only while they resolve the
 * same folder.
 */
#include "remote/CameraOwnership.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote {
namespace {

constexpr const char* kLockName = "/norq-control-owner.lock";

// lstat does not follow a link, so a symlink to a directory fails here. A mode of 0700 passes;
// 0750 leaves 050 under the mask and fails.
bool privateToUser(const QByteArray& folder) {
    struct stat status {};
    return ::lstat(folder.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & 077) == 0;
}

// Looked up once: serve asks for every request made without a window, and the account's
// home does not move under a running process.
QByteArray accountHome() {
    static const QByteArray home = [] {
        const passwd* account = ::getpwuid(::getuid());
        return account && account->pw_dir ? QByteArray(account->pw_dir) : QByteArray();
    }();
    return home;
}

QByteArray lockPath() {
    return QFile::encodeName(ownerLockFolder()) + kLockName;
}

} // namespace

QString ownerLockFolder() {
    if (const char* forTests = std::getenv("NORQ_OWNER_LOCK_FOLDER"); forTests && *forTests)
        return QFile::decodeName(forTests);
    const QByteArray run = "/run/user/" + QByteArray::number(::getuid());
    if (privateToUser(run))
        return QFile::decodeName(run);
    return QFile::decodeName(accountHome() + "/.cache");
}

CameraOwnership::CameraOwnership() = default;

CameraOwnership::~CameraOwnership() {
    if (fd_ >= 0)
        ::close(fd_);
}

bool CameraOwnership::claim(QString& why) {
    const QByteArray folder = QFile::encodeName(ownerLockFolder());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The file stays behind after release: the lock on it counts, not its existence.
    const int fd = ::open(lockPath().constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    // LOCK_NB makes a second window fail at once instead of waiting for the first to close.
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        why = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

bool windowOwnsCamera() {
    // Without O_CREAT a probe leaves no file behind.
    const int fd = ::open(lockPath().constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // A shared lock is had unless a window holds its exclusive one.
    const bool owned = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return owned;
}

} // namespace remote
