#include "scenes/StoreLock.h"

#include "base/SystemErrorText.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreFolders.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

// A change may call another that locks too: the thread that holds the lock has it already,
// where a second flock on a new descriptor would wait for itself.
thread_local int heldByThisThread = 0;

QString systemError(const QByteArray& path) {
    const int error = errno;
    return QFile::decodeName(path) + QStringLiteral(": ") + base::systemErrorText(error);
}

int openLockFile(const QByteArray& path) {
    return ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
}

// Whether the open file is still the one the name gives: a store folder put in place whole
// (an import) leaves the old lock file with whoever opened it before.
bool stillNamed(int fd, const QByteArray& path) {
    struct stat opened {
    }, named{};
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

} // namespace

StoreLock::StoreLock(std::chrono::milliseconds timeout) {
    if (heldByThisThread > 0) {
        ++heldByThisThread;
        held = true;
        return;
    }
    const QString store = documentsPath(PresetsFolder);
    if (store.isEmpty()) {
        why = noDocumentsFolder();
        return;
    }
    const QByteArray path = QFile::encodeName(store) + '/' + kStoreLockFileName;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // Waiters poll at random intervals that shrink the longer they have waited, so that at a
    // release the longest waiter is the likeliest to come first and none waits out its time
    // behind a stream of newcomers.
    const auto start = std::chrono::steady_clock::now();
    std::minstd_rand jitter(std::random_device{}());
    bool madeFolder = false;
    while (true) {
        if (fd < 0)
            fd = openLockFile(path);
        if (fd < 0 && errno == ENOENT && !madeFolder) {
            madeFolder = true;
            crearDirectorioSiNoExiste(PresetsFolder);
            continue;
        }
        if (fd < 0) {
            why = systemError(path);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (stillNamed(fd, path))
                break;
            ::close(fd);
            fd = -1;
            continue;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            why = systemError(path);
            ::close(fd);
            fd = -1;
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            why = QCoreApplication::translate(
                      "StoreLock", "another program kept the scene store locked for %1 s (%2); "
                                   "nothing was written")
                      .arg(timeout.count() / 1000.0)
                      .arg(QFile::decodeName(path));
            ::close(fd);
            fd = -1;
            return;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        const long longest = std::max<long>(100, 4000 - long(waited.count() / 1000) * 4);
        std::this_thread::sleep_for(std::chrono::microseconds(50 + long(jitter() % longest)));
    }
    held = true;
    heldByThisThread = 1;
}

StoreLock::~StoreLock() {
    if (!held)
        return;
    --heldByThisThread;
    if (fd >= 0)
        ::close(fd); // closing the last descriptor lets the lock go
}

StoreResult withStoreLock(const std::function<StoreResult()>& change) {
    StoreLock lock;
    if (!lock)
        return StoreResult::failure(lock.reason());
    return change();
}

} // namespace scenes
