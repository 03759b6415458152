/*
 * Asks the window one question over a blocking local socket and returns its one-line answer.
 * queryWindow() checks the folder, connects, checks the peer, sends, then reads, and each step has
 * its own kind of failure. The connection ends with the call, and nothing is kept for the next.
 */
#include "remote/WindowQuery.h"

#include "remote/ControlChannel.h"
#include "remote/ControlClient.h"
#include "remote/SocketTrust.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace remote {
namespace {

// Closes the descriptor on every way out of queryWindow(). It cannot be copied, since two owners
// would close the same number twice; a negative one is held but not closed.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// A blocking connect waits while the window's backlog is full, at most the send time-out.
bool connectWithin(int fd, const QByteArray& path, int milliseconds) {
    sockaddr_un address{};
    // A path as long as the array is refused as well, which keeps a zero byte after the path from
    // the cleared address.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // 1500 ms becomes 1 s and 500000 µs. The limit stays on the socket, so it also bounds each
    // send() in sendAll().
    const timeval limit{milliseconds / 1000, (milliseconds % 1000) * 1000};
    if (::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit) != 0)
        return false;
    int status;
    do
        status = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    while (status != 0 && errno == EINTR);
    return status == 0;
}

bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        // No SIGPIPE from a window that went: the failure is the answer's absence.
        const ssize_t n =
            ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // send() may take only part of the bytes; the next turn goes on from there.
        sent += n;
    }
    return true;
}

// The first line the window sends, without its line break; nothing when the window closes
// or falls silent first. A line longer than any answer is cut there and fails as JSON.
std::optional<QByteArray> readLine(int fd, int milliseconds) {
    // One clock for the whole line: a window that sends a byte at a time does not gain time with
    // each.
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray line;
    char chunk[4096];
    while (true) {
        const qsizetype end = line.indexOf('\n');
        if (end >= 0)
            return line.left(end);
        if (line.size() > kMaxLine)
            return line;
        const int left = int(milliseconds - elapsed.elapsed());
        pollfd ready{fd, POLLIN, 0};
        // Checked before poll(), which takes a negative time-out as waiting without end.
        if (left <= 0)
            return std::nullopt;
        const int polled = ::poll(&ready, 1, left);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the window closed; a line begun but not ended is dropped.
        if (n <= 0)
            return std::nullopt;
        line.append(chunk, n);
    }
}

} // namespace

// The kind of failure depends on how far the request got. Up to the connection it is
// noWindowAnswers(); once sending has begun it is noAnswer(), since the window may already have
// acted on the request.
std::optional<QJsonObject> queryWindow(const QJsonObject& request) {
    QString why;
    switch (controlFolderTrust(QFile::encodeName(controlFolder()), why)) {
    case FolderTrust::Missing:
        return noWindowAnswers();
    case FolderTrust::Untrusted:
        return notAsked(why);
    case FolderTrust::Trusted:
        break;
    }
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.get() < 0 ||
        !connectWithin(socket.get(), QFile::encodeName(controlSocketPath()), kConnectMs))
        return noWindowAnswers();
    // The peer is checked before the first byte of the request leaves.
    if (const auto why = untrustedPeer(socket.get()))
        return notAsked(*why);
    if (!sendAll(socket.get(), toLine(request)))
        return noAnswer();
    const auto line = readLine(socket.get(), kAnswerMs);
    if (!line)
        return noAnswer();
    return answerOf(*line);
}

} // namespace remote
