#include "scenes/StoreFileRead.h"

#include "base/SystemErrorText.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("larger than %1 MiB").arg(maxBytes >> 20);
}

// Why a file of this type is not read; empty for a regular file.
QString refusal(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    const char* kind = S_ISFIFO(mode)                   ? "a FIFO"
                       : S_ISCHR(mode) || S_ISBLK(mode) ? "a device"
                       : S_ISSOCK(mode)                 ? "a socket"
                                                        : "of an unknown type";
    return QStringLiteral("not a regular file (%1)").arg(kind);
}

} // namespace

bool StoreFileRead::missing() const {
    return error == ENOENT;
}

StoreFileRead readStoreFile(const QByteArray& nativePath, qint64 maxBytes) {
    StoreFileRead read;
    const auto failed = [&](QString why, int error, bool ownCause = true) {
        read.reason = std::move(why);
        read.ownCause = ownCause;
        read.error = error;
        read.bytes.clear();
        return false;
    };
    const auto systemFailure = [&] {
        const int error = errno;
        return failed(base::errnoText(), error, false);
    };
    // O_NONBLOCK: opening a FIFO must not wait for a writer; it is refused by the check that
    // follows.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        systemFailure();
        return read;
    }
    struct stat info {};
    bool ok = true;
    if (::fstat(fd, &info) != 0)
        ok = systemFailure();
    else if (S_ISDIR(info.st_mode))
        ok = failed(QStringLiteral("file to open is a directory"), EISDIR, false);
    else if (const QString refused = refusal(info.st_mode); !refused.isEmpty())
        ok = failed(refused, 0);
    else if (info.st_size > maxBytes)
        ok = failed(tooLarge(maxBytes), EFBIG);
    // The size is checked again as the data comes: a file may grow while it is read.
    read.bytes.resize(ok ? qsizetype(info.st_size) + 1 : 0);
    qsizetype done = 0;
    while (ok) {
        if (done == read.bytes.size()) {
            if (done > maxBytes) {
                ok = failed(tooLarge(maxBytes), EFBIG);
                break;
            }
            read.bytes.resize(std::min<qsizetype>(2 * done, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, read.bytes.data() + done, size_t(read.bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = systemFailure();
        if (n <= 0)
            break;
        done += n;
    }
    ::close(fd);
    read.ok = ok;
    if (ok)
        read.bytes.truncate(done);
    return read;
}

} // namespace scenes
