#include "remote/WindowLink.h"

#include "remote/ControlChannel.h"
#include "remote/ControlClient.h"
#include "remote/SocketTrust.h"

#include <QFile>
#include <QLocalSocket>

namespace remote {

WindowLink::WindowLink(QObject* parent) : QObject(parent) {
    connectTimer.setSingleShot(true);
    connectTimer.setInterval(kConnectMs);
    connect(&connectTimer, &QTimer::timeout, this, &WindowLink::lost);
    answerTimer.setSingleShot(true);
    answerTimer.setInterval(kAnswerMs);
    // The answer may still come: on this connection it would be taken for the next one's.
    connect(&answerTimer, &QTimer::timeout, this, [this] {
        drop();
        failSent();
        if (!waiting.empty())
            connectToWindow();
    });
}

WindowLink::~WindowLink() {
    delete socket;
}

void WindowLink::ask(const QJsonObject& request, Answered answered) {
    waiting.push_back({request, std::move(answered)});
    if (ready)
        sendNext();
    else if (!socket)
        connectToWindow();
}

void WindowLink::connectToWindow() {
    QString why;
    switch (controlFolderTrust(QFile::encodeName(controlFolder()), why)) {
    case FolderTrust::Missing:
        return answerAll(noWindowAnswers());
    case FolderTrust::Untrusted:
        return answerAll(notAsked(why));
    case FolderTrust::Trusted:
        break;
    }
    socket = new QLocalSocket(this);
    QLocalSocket* made = socket;
    connect(made, &QLocalSocket::connected, this, &WindowLink::connected);
    connect(made, &QLocalSocket::readyRead, this, &WindowLink::readAnswers);
    // Queued: both may come from inside connectToServer(), and lost() lets go of the socket.
    const auto gone = [this, made] {
        if (made == socket)
            lost();
    };
    connect(made, &QLocalSocket::disconnected, this, gone, Qt::QueuedConnection);
    connect(made, &QLocalSocket::errorOccurred, this, gone, Qt::QueuedConnection);
    connectTimer.start();
    made->connectToServer(controlSocketPath());
}

void WindowLink::connected() {
    connectTimer.stop();
    if (const auto why = untrustedPeer(int(socket->socketDescriptor()))) {
        drop();
        return answerAll(notAsked(*why));
    }
    ready = true;
    waiting.push_front({{{"request", "keep"}}, {}});
    sendNext();
}

void WindowLink::sendNext() {
    // The window reads a client's next line once it has answered the one before, so the
    // requests wait on its side, not for a round trip each on this one.
    for (; sent < waiting.size(); ++sent)
        socket->write(toLine(waiting[sent].request));
    if (!answerTimer.isActive())
        answerTimer.start();
}

void WindowLink::readAnswers() {
    while (socket && sent > 0 && socket->canReadLine()) {
        const QJsonObject answer = answerOf(socket->readLine(kMaxLine + 2));
        connectionsLost = 0;
        --sent;
        const Answered answered = std::move(waiting.front().answered);
        waiting.pop_front();
        // The next one has its own time to answer.
        if (sent > 0)
            answerTimer.start();
        else
            answerTimer.stop();
        if (answered)
            answered(answer);
    }
}

void WindowLink::failSent() {
    // They may have been carried out: none is sent again.
    std::deque<Asked> gone(waiting.begin(), waiting.begin() + std::ptrdiff_t(sent));
    waiting.erase(waiting.begin(), waiting.begin() + std::ptrdiff_t(sent));
    sent = 0;
    for (const Asked& asked : gone)
        if (asked.answered)
            asked.answered(noAnswer());
}

void WindowLink::lost() {
    const bool wasReady = ready;
    drop();
    if (!wasReady)
        return answerAll(noWindowAnswers());
    failSent();
    // A window that takes connections and closes them at once is not asked forever.
    if (++connectionsLost > 1)
        return answerAll(noAnswer());
    // The others were never sent: they go on a new connection, or to the caller when no
    // window takes it.
    if (!waiting.empty() && !socket)
        connectToWindow();
}

void WindowLink::answerAll(const std::optional<QJsonObject>& answer) {
    std::deque<Asked> all;
    all.swap(waiting);
    sent = 0;
    for (const Asked& asked : all)
        if (asked.answered)
            asked.answered(answer);
}

void WindowLink::drop() {
    connectTimer.stop();
    answerTimer.stop();
    ready = false;
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        socket = nullptr;
    }
}

} // namespace remote
