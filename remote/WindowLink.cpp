#include "remote/WindowLink.h"

#include "remote/ControlChannel.h"
#include "remote/ControlClient.h"
#include "remote/SocketTrust.h"

#include <QCoreApplication>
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
        finishSent(noAnswer());
        drop();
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
    if (sent || waiting.empty())
        return;
    sent = true;
    socket->write(toLine(waiting.front().request));
    answerTimer.start();
}

void WindowLink::readAnswers() {
    while (socket && sent && socket->canReadLine()) {
        const auto answer = fromLine(socket->readLine(kMaxLine + 2));
        connectionsLost = 0;
        finishSent(answer ? *answer
                          : refusal(Refusal::BadRequest,
                                    QCoreApplication::translate(
                                        "ControlClient", "the window's answer is not JSON")));
    }
}

void WindowLink::finishSent(const std::optional<QJsonObject>& answer) {
    answerTimer.stop();
    if (!sent)
        return;
    sent = false;
    const Answered answered = std::move(waiting.front().answered);
    waiting.pop_front();
    if (ready)
        sendNext();
    if (answered)
        answered(answer);
}

void WindowLink::lost() {
    const bool wasReady = ready;
    drop();
    if (!wasReady)
        return answerAll(noWindowAnswers());
    // A window that takes connections and closes them at once is not asked forever.
    if (++connectionsLost > 1)
        return answerAll(noAnswer());
    // The request on its way may have been carried out; the others were never sent and go
    // on a new connection, or to the caller when no window takes it.
    if (sent) {
        sent = false;
        const Answered answered = std::move(waiting.front().answered);
        waiting.pop_front();
        if (answered)
            answered(noAnswer());
    }
    while (!waiting.empty() && !waiting.front().answered)
        waiting.pop_front();
    if (!waiting.empty() && !socket)
        connectToWindow();
}

void WindowLink::answerAll(const std::optional<QJsonObject>& answer) {
    std::deque<Asked> all;
    all.swap(waiting);
    sent = false;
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
