/*
 * Answers requests that arrive as JSON lines on the control socket while this process holds the
 * lock file beside it. Starting secures the folder, takes the lock and then listens, in that
 * order. Each accepted client is checked for its user, and its requests go to the handler one at a
 * time; the handler replies through answer, at once or later, which queues the next read. A client
 * that sends "watch" leaves this path and receives state lines instead, once offerState has
 * supplied their source.
 */
#include "remote/ControlServer.h"

#include "remote/ControlChannel.h"
#include "remote/ControlListener.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote {
namespace {

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

// The folder must be ours and closed to everyone else, or another user could put a socket
// of their own there.
bool privateFolder(const QByteArray& folder) {
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // An existing folder passes mkdir's EEXIST, so its type and owner are checked here; lstat
    // keeps a symlink from standing in for it.
    struct stat status {};
    if (::lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::getuid())
        return false;
    // Our own folder with looser rights, say 0755, is tightened to 0700 rather than refused.
    return (status.st_mode & 077) == 0 || ::chmod(folder.constData(), 0700) == 0;
}

// The kernel records these credentials, so the client cannot state them itself. A failed lookup
// counts as another user.
bool samePeerUser(QLocalSocket* client) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == ::getuid();
}

} // namespace

ControlServer::ControlServer(Handler handler, QObject* parent)
    : QObject(parent), handler(std::move(handler)) {}

// The socket goes before the lock, so a window that gets the lock next does not meet this one's
// live socket.
ControlServer::~ControlServer() {
    if (server)
        server->close();
    if (lockFd >= 0)
        ::close(lockFd);
}

bool ControlServer::listening() const {
    return server && server->isListening();
}

bool ControlServer::start() {
    const QByteArray folder = QFile::encodeName(controlFolder());
    if (!privateFolder(folder)) {
        say(tr("No control socket: %1 is not a private folder of this user").arg(controlFolder()));
        return false;
    }
    // Whoever holds the lock owns the socket; a socket file without a holder is stale.
    lockFd = ::open((folder + "/lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        say(tr("Another window already answers norq-camctl; this one does not"));
        if (lockFd >= 0)
            ::close(lockFd);
        lockFd = -1;
        return false;
    }
    // Allowed only with the lock held, as otherwise this could remove a running window's socket. A
    // leftover file would make the bind fail.
    QLocalServer::removeServer(controlSocketPath());
    server = std::make_unique<ControlListener>();
    connect(server.get(), &ControlListener::newConnection, this, &ControlServer::accept);
    if (!server->listen(controlSocketPath())) {
        say(tr("No control socket: %1").arg(server->errorString()));
        server.reset();
        return false;
    }
    return true;
}

void ControlServer::accept() {
    while (QLocalSocket* client = server->nextPendingConnection()) {
        // Deleting the socket also deletes its idle timer and lets the listener lower its count of
        // open connections.
        connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        if (!samePeerUser(client)) {
            client->abort();
            continue;
        }
        auto* idle = new QTimer(client);
        idle->setSingleShot(true);
        // The name is how restartIdle and stopIdle find the timer again.
        idle->setObjectName(QStringLiteral("idle"));
        connect(idle, &QTimer::timeout, client, &QLocalSocket::abort);
        idle->start(kIdleMs);
        connect(client, &QLocalSocket::readyRead, this, [this, client] { readFrom(client); });
        // Bytes that came before the connect above may raise no further signal, so they are read
        // now.
        if (client->bytesAvailable() > 0)
            readFrom(client);
    }
}

namespace {

// Both flags are properties of the socket, so they vanish with the connection. The first is set
// from handing a request over until its answer; the second marks a client that asked to stay.
constexpr const char* kInFlight = "inFlight";
constexpr const char* kKept = "kept";

void restartIdle(QLocalSocket* client) {
    if (client->property(kKept).toBool())
        return;
    if (auto* idle = client->findChild<QTimer*>(QStringLiteral("idle")))
        idle->start(ControlServer::kIdleMs);
}

void stopIdle(QLocalSocket* client) {
    if (auto* idle = client->findChild<QTimer*>(QStringLiteral("idle")))
        idle->stop();
}

} // namespace

// Handles lines until none is complete or a request awaits its answer. If the handler answers at
// once, the loop goes on to the next line; if later, the loop ends and answer starts it again.
void ControlServer::readFrom(QLocalSocket* socket) {
    // A request may end in a dialog whose event loop sees the client leave.
    QPointer<QLocalSocket> client(socket);
    while (client && !client->property(kInFlight).toBool() && client->canReadLine()) {
        // A line cut off by the size limit comes back without its line break, which is how an
        // overlong one is told from a whole one.
        const QByteArray line = client->readLine(kMaxLine + 2);
        const auto request = line.endsWith('\n') ? fromLine(line) : std::nullopt;
        if (!line.endsWith('\n')) {
            // Longer than any request: the rest of it is not worth reading.
            client->write(toLine(
                refusal(Refusal::BadRequest, QStringLiteral("not one JSON object per line"))));
            client->disconnectFromServer();
            return;
        }
        if (!request) {
            client->write(toLine(
                refusal(Refusal::BadRequest, QStringLiteral("not one JSON object per line"))));
            restartIdle(client);
            continue;
        }
        // Without an offered state, "watch" goes to the handler like any other request.
        if (state && request->value(QLatin1String("request")) == QLatin1String("watch"))
            return watch(client);
        if (request->value(QLatin1String("request")) == QLatin1String("keep")) {
            // A client that stays between its requests (serve) is not dropped when idle.
            client->setProperty(kKept, true);
            stopIdle(client);
            client->write(toLine(okAnswer()));
            continue;
        }
        // Set before the handler runs: it may answer within the call, and answer drops replies for
        // a client that is not marked.
        client->setProperty(kInFlight, true);
        // The idle limit covers the client's silence, not the time the handler takes.
        stopIdle(client);
        // The reply may come after the server or the client is gone, so both are held by pointers
        // that turn null.
        handler(*request,
                [server = QPointer<ControlServer>(this), client](const QJsonObject& answer) {
                    if (server)
                        server->answer(client, answer);
                });
    }
    // Catches a line still without its end after 16384 bytes, which would otherwise go on filling
    // the buffer. While a request is in flight the waiting bytes may be whole requests, so they
    // are left alone.
    if (client && !client->property(kInFlight).toBool() && client->bytesAvailable() > kMaxLine) {
        client->write(toLine(refusal(Refusal::BadRequest, QStringLiteral("request too long"))));
        client->disconnectFromServer();
    }
}

// Only the first answer to a request is sent: it clears the mark, so a second finds nothing in
// flight unless another request has started.
void ControlServer::answer(QLocalSocket* socket, const QJsonObject& answer) {
    QPointer<QLocalSocket> client(socket);
    if (!client || !client->property(kInFlight).toBool())
        return;
    client->write(toLine(answer));
    client->setProperty(kInFlight, false);
    restartIdle(client);
    // The next request, if one came meanwhile, once this call has returned.
    QMetaObject::invokeMethod(
        this,
        [this, client] {
            if (client)
                readFrom(client);
        },
        Qt::QueuedConnection);
}

void ControlServer::offerState(std::function<QJsonObject()> offered) {
    state = std::move(offered);
}

// Several changes before the event loop runs again lead to one queued call, which reads the state
// as it is by then.
void ControlServer::stateChanged() {
    if (tellPending || watchers.isEmpty())
        return;
    tellPending = true;
    QMetaObject::invokeMethod(this, &ControlServer::tellWatchers, Qt::QueuedConnection);
}

void ControlServer::watch(QLocalSocket* client) {
    stopIdle(client);
    // Whatever else it sends is not read: a watcher only listens.
    disconnect(client, &QLocalSocket::readyRead, this, nullptr);
    watchers.removeAll(nullptr);
    watchers.append(client);
    // The newcomer gets the current state at once, without waiting for a change.
    lastState = toLine(okAnswer(state()));
    client->write(lastState);
}

void ControlServer::tellWatchers() {
    tellPending = false;
    // Watchers that left are null by now, and the loop below would dereference them.
    watchers.removeAll(nullptr);
    const QByteArray line = toLine(okAnswer(state()));
    // A change that does not show in the line, or was undone before this ran, sends nothing.
    if (line == lastState)
        return;
    lastState = line;
    for (const QPointer<QLocalSocket>& watcher : std::as_const(watchers))
        watcher->write(line);
}

} // namespace remote
