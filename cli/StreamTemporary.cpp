/*
 * Gives a command a temporary folder of its own, held open under a shared flock until the object
 * is destroyed or a stop signal arrives. The sweep asks for an exclusive lock without waiting,
 * which fails while another process holds the shared one, so the lock alone tells a live folder
 * from an abandoned one. The signal handler can't reach the object, so it works from file-level
 * copies of the descriptor and path, which hold one folder at a time.
 */
#include "cli/StreamTemporary.h"

#include "base/SystemErrorText.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {
namespace {

const QString kPrefix = QStringLiteral("norq-camctl-");

QString folderTemplate() {
    return QDir::tempPath() + u'/' + kPrefix + QStringLiteral("XXXXXX");
}

// What the handler needs, set before it is installed: nothing it does may allocate.
int signalFolderFd = -1;
char signalFolderPath[PATH_MAX];
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(kStopSignals)];

// Everything in the folder (the archive, and libzip's temporary while it writes one), with
// the system's calls alone, as a signal handler may.
void emptyFolder(int fd) {
    alignas(dirent64) char buffer[4096];
    // Unlinking while reading can make the listing skip entries, so the folder is read again from
    // the start until a pass removes nothing. Four passes bound the handler's work.
    for (int pass = 0; pass < 4; ++pass) {
        bool removed = false;
        ::lseek(fd, 0, SEEK_SET);
        for (ssize_t n; (n = ::getdents64(fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    removed |= ::unlinkat(fd, entry->d_name, 0) == 0;
            }
        if (!removed)
            return;
    }
}

// Raising the signal again under its default action makes the parent see a death by that signal,
// not an ordinary exit.
void removeAndStop(int signal) {
    if (signalFolderFd >= 0) {
        emptyFolder(signalFolderFd);
        ::rmdir(signalFolderPath);
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void armSignals(int fd, const QByteArray& path) {
    if (path.size() >= qsizetype(sizeof signalFolderPath))
        return;
    std::memcpy(signalFolderPath, path.constData(), size_t(path.size()) + 1);
    // Set before the handlers are installed, so a signal that comes at once finds the folder.
    signalFolderFd = fd;
    struct sigaction action {};
    action.sa_handler = removeAndStop;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &action, &previousActions[i]);
}

void disarmSignals() {
    if (signalFolderFd < 0)
        return;
    for (size_t i = 0; i < std::size(kStopSignals); ++i)
        ::sigaction(kStopSignals[i], &previousActions[i], nullptr);
    // Cleared last: until the old actions are back, the handler can still run and needs the
    // descriptor.
    signalFolderFd = -1;
}

} // namespace

void sweepStreamTemporaries() {
    const QDir temp(QDir::tempPath());
    const QStringList names =
        temp.entryList({kPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::Hidden);
    for (const QString& name : names) {
        const QString path = temp.filePath(name);
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && status.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            QDir(path).removeRecursively();
        ::close(fd);
    }
}

StreamTemporary::StreamTemporary() {
    // A sweep by another run may take the folder between its making and its lock: then it is
    // gone, and another is made.
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        folder.emplace(folderTemplate());
        if (!folder->isValid()) {
            error = folder->errorString();
            return;
        }
        const QByteArray path = QFile::encodeName(folder->path());
        const int opened = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (opened < 0) {
            error = base::systemErrorText(errno);
            return;
        }
        struct stat status {};
        // A flock succeeds even on a folder already deleted, so the link count, 0 once it is
        // removed, decides whether this one still exists.
        if (::flock(opened, LOCK_SH | LOCK_NB) == 0 && ::fstat(opened, &status) == 0 &&
            status.st_nlink > 0) {
            fd = opened;
            armSignals(fd, path);
        } else {
            ::close(opened);
        }
    }
    if (fd < 0 && error.isEmpty())
        error = base::systemErrorText(EBUSY);
}

StreamTemporary::~StreamTemporary() {
    disarmSignals();
    // The folder goes while the lock is still held, so no sweep can take it halfway; the lock is
    // released after.
    folder.reset();
    if (fd >= 0)
        ::close(fd);
}

QString StreamTemporary::archivePath() const {
    return folder->filePath(QStringLiteral("escenas.prs"));
}

} // namespace cli
