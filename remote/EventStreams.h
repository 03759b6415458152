#pragma once

// The Server-Sent Events clients of the panel server: each gets the last state at once and
// every new one after it, and a comment line now and then so that a client that went away
// (a phone that left the network) is noticed by the failed write, not kept forever. A client
// that does not read what it is sent is dropped rather than buffered without end.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpSocket;

namespace remote {

// Event clients count against the server's connections; these many leave room for the
// requests that move the camera.
inline constexpr int kMaxEventClients = 8;
inline constexpr int kKeepAliveMs = 15000;
inline constexpr qint64 kMaxUnsentEventBytes = 256 * 1024;

class EventStreams : public QObject {
    Q_OBJECT

public:
    explicit EventStreams(QObject* parent = nullptr);

    bool full() const;
    // The response head is written by the caller; from here on the socket only receives.
    void add(QTcpSocket* socket);
    // One event ("data: ..." lines) to every client, and to the ones that come later.
    void publish(const QByteArray& json);
    int count() const;

signals:
    void countChanged(int count);

private:
    void send(QTcpSocket* socket, const QByteArray& bytes);
    void keepAlive();

    QList<QPointer<QTcpSocket>> clients;
    QByteArray last;
    QTimer keepAliveTimer;
};

} // namespace remote
