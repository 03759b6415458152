#pragma once

// serve's line to the window: one connection to the control socket, kept for every request
// (the window is told not to drop it when idle) and made again when it goes. Requests are
// written as they are asked and the window takes them one after another, as one client's;
// the answers come back in that order as they arrive, and nothing here ever waits. Requests
// on a connection that is lost or stops answering are refused, never sent twice. The socket's
// folder and the peer are checked on every connection as the tool's queryWindow() checks them.

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

class QLocalSocket;

namespace remote {

class WindowLink : public QObject {
    Q_OBJECT

public:
    // What queryWindow() gives: the answer, a refusal, or nothing when no window took the
    // connection (the caller then does the work itself).
    using Answered = std::function<void(const std::optional<QJsonObject>& answer)>;

    explicit WindowLink(QObject* parent = nullptr);
    ~WindowLink() override;

    // `answered` is called once, on this object's thread: at once when no window can be
    // asked, else when the window answers or fails to.
    void ask(const QJsonObject& request, Answered answered);

private:
    struct Asked {
        QJsonObject request;
        Answered answered; // empty for the "keep" that opens each connection
    };

    void connectToWindow();
    void connected();
    void readAnswers();
    void lost();
    void sendNext();
    // The requests on their way get noAnswer().
    void failSent();
    // Every waiting request gets `answer` (no window, or one not to be trusted).
    void answerAll(const std::optional<QJsonObject>& answer);
    void drop();

    std::deque<Asked> waiting;
    QLocalSocket* socket = nullptr;
    bool ready = false;      // connected and the peer checked
    size_t sent = 0;         // the first of `waiting` on their way
    int connectionsLost = 0; // in a row, without an answer between them
    QTimer connectTimer;
    QTimer answerTimer;
};

} // namespace remote
