/*
 * Keeps the newest event and writes it to a changing set of sockets: publish() replaces it and
 * sends it on, add() replays it to a newcomer. Clients are held by QPointer, so a deleted socket
 * turns null and is purged later. Writes go through send(), which cuts off a client with too much
 * unsent.
 */
#include "remote/EventStreams.h"

#include <QTcpSocket>

namespace remote {

EventStreams::EventStreams(QObject* parent) : QObject(parent) {
    keepAliveTimer.setInterval(kKeepAliveMs);
    connect(&keepAliveTimer, &QTimer::timeout, this, &EventStreams::keepAlive);
}

int EventStreams::count() const {
    int live = 0;
    for (const QPointer<QTcpSocket>& client : clients)
        live += client ? 1 : 0;
    return live;
}

bool EventStreams::full() const {
    return count() >= kMaxEventClients;
}

void EventStreams::add(QTcpSocket* socket) {
    clients.removeAll(nullptr);
    clients.append(socket);
    // Qt nulls the QPointers before it emits destroyed, so removing the nulls removes this socket.
    connect(socket, &QObject::destroyed, this, [this] {
        clients.removeAll(nullptr);
        // What the next client is told first comes afresh, not from before a pause.
        if (clients.isEmpty())
            last.clear();
        emit countChanged(count());
    });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (!keepAliveTimer.isActive())
        keepAliveTimer.start();
    if (!last.isEmpty())
        send(socket, last);
    emit countChanged(count());
}

void EventStreams::publish(const QByteArray& json) {
    // The json must hold no line break, which would end the data line early.
    last = "data: " + json + "\n\n";
    for (const QPointer<QTcpSocket>& client : std::as_const(clients))
        if (client)
            send(client, last);
}

void EventStreams::send(QTcpSocket* socket, const QByteArray& bytes) {
    // Checked before the write: 262,144 unsent bytes still pass, 262,145 abort. The socket's
    // deletion is deferred, so a loop over the clients stays valid.
    if (socket->bytesToWrite() > kMaxUnsentEventBytes) {
        socket->abort();
        return;
    }
    socket->write(bytes);
}

void EventStreams::keepAlive() {
    clients.removeAll(nullptr);
    if (clients.isEmpty()) {
        keepAliveTimer.stop();
        return;
    }
    for (const QPointer<QTcpSocket>& client : std::as_const(clients))
        if (client)
            send(client, ": keep-alive\n\n");
}

} // namespace remote
