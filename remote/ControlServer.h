#pragma once

// The window's end of the control channel: listens on the user's control socket, lets in
// only processes of the same user, reads one request per line and writes one answer per
// line. A client that sends nothing for two seconds is dropped; a malformed line gets an
// error answer and never reaches the handler.

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

class QLocalSocket;

namespace remote {

class ControlListener;

class ControlServer : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<QJsonObject(const QJsonObject& request)>;

    explicit ControlServer(Handler handler, QObject* parent = nullptr);
    ~ControlServer() override;

    // Takes the socket, replacing a stale one. False, with the reason on stderr, when another
    // live window holds it (this one is then a plain window) or the folder is unsafe.
    bool start();
    bool listening() const;

    static constexpr int kIdleMs = 2000;

private:
    void accept();
    void readFrom(QLocalSocket* socket);

    Handler handler;
    std::unique_ptr<ControlListener> server;
    int lockFd = -1; // held while this window owns the socket
};

} // namespace remote
