#pragma once

// The listening end of the control socket, kept alive whatever its clients do: an accept
// that fails for want of descriptors (EMFILE, ENFILE) is retried after a short pause with
// the listener left open, a socket file removed from outside is made again, and connections
// beyond kMaxConnections are closed as soon as they are taken. QLocalServer closes its
// listener and removes the file on the first failed accept.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <sys/types.h>

class QLocalSocket;
class QSocketNotifier;
class QTimer;

namespace remote {

class ControlListener : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 64;
    static constexpr int kAcceptPauseMs = 100;
    static constexpr int kFileCheckMs = 1000;

    explicit ControlListener(QObject* parent = nullptr);
    ~ControlListener() override;

    // Binds and listens at `path` (a stale file there is the caller's to remove), the file
    // open to this user only. False, with errorString(), when it cannot.
    bool listen(const QString& path);
    bool isListening() const { return fd >= 0; }
    QString errorString() const { return error; }
    // Stops listening and removes the socket file if it is still this listener's.
    void close();

    // The next connection taken, its parent this listener; nullptr when there is none.
    QLocalSocket* nextPendingConnection();

signals:
    void newConnection();

private:
    bool bindAndListen();
    void acceptAll();
    void checkFile();
    void closeListener();

    QString path;
    QString error;
    int fd = -1;
    dev_t device = 0;
    ino_t inode = 0;
    int open = 0; // connections handed out and not yet destroyed
    QList<QLocalSocket*> pending;
    QSocketNotifier* notifier = nullptr;
    QTimer* pause = nullptr;
    QTimer* fileCheck = nullptr;
};

} // namespace remote
