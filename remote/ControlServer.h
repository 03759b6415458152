#pragma once

// The window's end of the control channel: listens on the user's control socket, lets in
// only processes of the same user, reads one request per line and writes one answer per
// line. A client that sends nothing for two seconds is dropped (a request waiting for its
// answer does not count); a malformed line gets an error answer and never reaches the
// handler. The handler answers through the reply it is given, at once or later; a client's
// next request is read once the one before it is answered.
//
// A client that sends {"request": "watch"} (when the window offers its state) gets the state
// at once and again after every change that alters it, one line each, until it leaves; it
// asks nothing more on that connection. A client that sends {"request": "keep"} (serve, which
// holds one connection for all its requests) gets {"ok": true} and is never dropped for
// being idle.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QLocalSocket;

namespace remote {

class ControlListener;

class ControlServer : public QObject {
    Q_OBJECT

public:
    using Reply = std::function<void(const QJsonObject& answer)>;
    using Handler = std::function<void(const QJsonObject& request, Reply reply)>;

    explicit ControlServer(Handler handler, QObject* parent = nullptr);
    ~ControlServer() override;

    // Takes the socket, replacing a stale one. False, with the reason on stderr, when another
    // live window holds it (this one is then a plain window) or the folder is unsafe.
    bool start();
    bool listening() const;

    // What watchers get; without it "watch" goes to the handler like any request.
    void offerState(std::function<QJsonObject()> state);
    // The state may have changed: watchers hear of it once the current event is handled, so
    // a burst of changes is one line.
    void stateChanged();

    static constexpr int kIdleMs = 2000;

private:
    void accept();
    void readFrom(QLocalSocket* socket);
    // Writes the answer of the client's request in flight, when the client is still there.
    void answer(QLocalSocket* client, const QJsonObject& answer);
    void watch(QLocalSocket* client);
    void tellWatchers();

    Handler handler;
    std::unique_ptr<ControlListener> server;
    int lockFd = -1; // held while this window owns the socket
    std::function<QJsonObject()> state;
    QList<QPointer<QLocalSocket>> watchers;
    QByteArray lastState;
    bool tellPending = false;
};

} // namespace remote
