#include "remote/ControlListener.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace remote {
namespace {

QString systemError(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

ControlListener::ControlListener(QObject* parent)
    : QObject(parent), pause(new QTimer(this)), fileCheck(new QTimer(this)) {
    pause->setSingleShot(true);
    connect(pause, &QTimer::timeout, this, [this] {
        if (notifier)
            notifier->setEnabled(true);
        acceptAll();
    });
    connect(fileCheck, &QTimer::timeout, this, &ControlListener::checkFile);
}

ControlListener::~ControlListener() {
    close();
}

bool ControlListener::listen(const QString& socketPath) {
    path = socketPath;
    if (!bindAndListen())
        return false;
    fileCheck->start(kFileCheckMs);
    return true;
}

bool ControlListener::bindAndListen() {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    if (size_t(native.size()) >= sizeof address.sun_path) {
        error = systemError(ENAMETOOLONG);
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, native.constData(), size_t(native.size()));
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) {
        error = systemError(errno);
        return false;
    }
    struct stat status {};
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(native.constData(), 0600) != 0 || ::listen(listener, SOMAXCONN) != 0 ||
        ::stat(native.constData(), &status) != 0) {
        error = systemError(errno);
        ::close(listener);
        return false;
    }
    fd = listener;
    device = status.st_dev;
    inode = status.st_ino;
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &ControlListener::acceptAll);
    return true;
}

void ControlListener::closeListener() {
    delete notifier;
    notifier = nullptr;
    pause->stop();
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void ControlListener::close() {
    fileCheck->stop();
    if (fd < 0)
        return;
    // Only our own file: one made by whoever took the name since is theirs.
    struct stat status {};
    const QByteArray native = QFile::encodeName(path);
    if (::lstat(native.constData(), &status) == 0 && status.st_dev == device &&
        status.st_ino == inode)
        ::unlink(native.constData());
    closeListener();
}

void ControlListener::acceptAll() {
    while (fd >= 0) {
        const int client = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            // Out of descriptors or memory, or anything else: the listener stays open and
            // the next accept comes after a pause, not in a loop that spins on the failure.
            notifier->setEnabled(false);
            pause->start(kAcceptPauseMs);
            return;
        }
        if (open >= kMaxConnections) {
            ::close(client);
            continue;
        }
        auto* socket = new QLocalSocket(this);
        if (!socket->setSocketDescriptor(client)) {
            ::close(client);
            delete socket;
            continue;
        }
        ++open;
        connect(socket, &QObject::destroyed, this, [this] { --open; });
        pending.append(socket);
        emit newConnection();
    }
}

QLocalSocket* ControlListener::nextPendingConnection() {
    return pending.isEmpty() ? nullptr : pending.takeFirst();
}

void ControlListener::checkFile() {
    struct stat status {};
    const QByteArray native = QFile::encodeName(path);
    if (fd >= 0 && ::lstat(native.constData(), &status) == 0 && status.st_dev == device &&
        status.st_ino == inode)
        return;
    // Removed (or replaced) from outside: clients could no longer reach this window. The
    // caller holds the lock that makes the name ours, so a socket standing there is stale.
    closeListener();
    if (::lstat(native.constData(), &status) == 0 && S_ISSOCK(status.st_mode))
        ::unlink(native.constData());
    bindAndListen(); // tried again at the next check when it fails
}

} // namespace remote
