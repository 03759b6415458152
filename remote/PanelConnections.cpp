#include "remote/PanelConnections.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>

#include <sys/socket.h>

namespace remote {
namespace {

const char* const kConnectionProperty = "norqConnection";

// The end of what this side sends; the client's close (or the deadline) ends the rest.
void finishSending(QTcpSocket* socket) {
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        // The answer is encrypted once the handshake is done; cutting the TCP stream under
        // it would lose it.
        if (ssl->isEncrypted())
            ssl->disconnectFromHost();
        else
            QObject::connect(ssl, &QSslSocket::encrypted, ssl, &QSslSocket::disconnectFromHost);
        return;
    }
    socket->flush();
    ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
}

// On every answer: nothing of it is guessed at, kept, or handed to another site.
const std::pair<QByteArray, QByteArray> kAlwaysHeaders[] = {
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
    {"Cache-Control", "no-store"},
    {"Content-Security-Policy", "default-src 'self'; base-uri 'none'; form-action 'none'; "
                                "frame-ancestors 'none'; object-src 'none'"},
};

// The reason phrases Qt's server writes for the statuses this server answers.
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 409:
        return "Conflict";
    case 413:
        return "Payload Too Large";
    case 421:
        return "Misdirected Request";
    case 503:
        return "Service Unavailable";
    }
    return "Error";
}

// A target that starts with "//" reads to Qt's server as an authority ("//v1/recall" as host
// "v1", path "/recall"), so the path of such a request line is taken before Qt reads it.
QString doubleSlashPath(const QByteArray& target) {
    if (!target.startsWith("//"))
        return {};
    const qsizetype query = target.indexOf('?');
    return QUrl::fromPercentEncoding(query < 0 ? target : target.left(query));
}

} // namespace

QByteArray errorBody(const char* message) {
    return QJsonDocument(QJsonObject{{"error", QString::fromLatin1(message)}})
        .toJson(QJsonDocument::Compact);
}

void writeHead(QTcpSocket* socket, const QByteArray& statusLine, const QByteArray& contentType) {
    QByteArray head = "HTTP/1.1 " + statusLine + "\r\nContent-Type: " + contentType + "\r\n";
    for (const auto& [name, value] : kAlwaysHeaders)
        head += name + ": " + value + "\r\n";
    socket->write(head);
}

QByteArray response(int status, const QByteArray& contentType, const QByteArray& body,
                    HeaderList extra, bool closing) {
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) +
                       "\r\nContent-Type: " + contentType +
                       "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : kAlwaysHeaders)
        bytes += name + ": " + value + "\r\n";
    for (const auto& [name, value] : extra)
        bytes += name + ": " + value + "\r\n";
    if (closing)
        bytes += "Connection: close\r\n";
    return bytes + "\r\n" + body;
}

namespace {

// The few answers given before Qt's server has a request to answer: a whole response, with
// the headers every answer carries, and the end of what this side sends.
void refuseRaw(QTcpSocket* socket, int status, const char* message) {
    socket->write(response(status, "application/json", errorBody(message), {}, true));
    finishSending(socket);
}

} // namespace

PanelConnection::PanelConnection(QTcpSocket* socket, GuardedTcpServer* server)
    : QObject(socket), socket(socket), server(server) {
    deadline.setSingleShot(true);
}

PanelConnection::~PanelConnection() {
    if (server)
        server->connectionGone();
}

PanelConnection* PanelConnection::of(QTcpSocket* socket) {
    return static_cast<PanelConnection*>(socket->property(kConnectionProperty).value<QObject*>());
}

void PanelConnection::arrived(const QByteArray& bytes) {
    if (headDone || bytes.isEmpty())
        return;
    if (waitingForNext && pending == 0)
        deadline.start(kHeadMs); // the next request has begun: its head's time
    waitingForNext = false;
    const qsizetype from = std::max<qsizetype>(0, head.size() - 3);
    head += bytes;
    if (head.indexOf("\r\n\r\n", from) < 0 && head.indexOf("\n\n", from) < 0)
        return;
    headDone = true;
    qsizetype lineEnd = head.indexOf('\n');
    const QList<QByteArray> parts = head.left(lineEnd).trimmed().split(' ');
    if (parts.size() == 3) {
        doubleSlashTarget = doubleSlashPath(parts[1]);
        http10 = parts[2] == "HTTP/1.0";
    }
    if (pending == 0)
        deadline.start(kHeadMs); // now the body's
}

quint64 PanelConnection::requestTaken() {
    head.clear();
    headDone = false;
    waitingForNext = false;
    bytes = 0;
    deadline.stop();
    ++pending;
    return nextTicket++;
}

void PanelConnection::answered(quint64 ticket, QByteArray answer, bool closing) {
    --pending;
    ready.emplace(ticket, std::pair(std::move(answer), closing));
    for (auto next = ready.find(nextToSend); !ended && next != ready.end();
         next = ready.find(nextToSend)) {
        const bool last = next->second.second;
        socket->write(next->second.first);
        ready.erase(next);
        ++nextToSend;
        if (last && server) {
            stopServing();
            finishSending(socket);
        }
    }
    if (!ended && pending == 0) {
        waitingForNext = true;
        deadline.start(kIdleMs);
    }
}

void PanelConnection::stopServing() {
    if (server)
        disconnect(socket, &QTcpSocket::readyRead, server->http(), nullptr);
    if (socket->isTransactionStarted())
        socket->commitTransaction();
    socket->readAll();
    ended = true;
    deadline.start(kHeadMs);
}

void GuardedTcpServer::incomingConnection(qintptr descriptor) {
    QTcpSocket* socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        ssl->setSslConfiguration(*tls);
        // Plain HTTP to the HTTPS port, or a client that trusts not the certificate.
        connect(ssl, &QSslSocket::errorOccurred, ssl, [ssl](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::SslHandshakeFailedError)
                ssl->abort();
        });
        ssl->startServerEncryption();
    }
    if (open >= kMaxConnections) {
        refuseRaw(socket, 503, "too many clients at once");
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(1000, socket, &QTcpSocket::abort);
        return;
    }
    ++open;
    auto* connection = new PanelConnection(socket, this);
    socket->setProperty(kConnectionProperty, QVariant::fromValue<QObject*>(connection));
    connect(&connection->deadline, &QTimer::timeout, this,
            [this, socket] { deadlinePassed(socket); });
    connection->deadline.start(kHeadMs);
    // Connected before Qt's server connects its own, so this runs first on every read.
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { guard(socket); });
    addPendingConnection(socket);
}

void GuardedTcpServer::guard(QTcpSocket* socket) {
    PanelConnection* connection = PanelConnection::of(socket);
    if (connection->ended) {
        socket->readAll();
        return;
    }
    const qint64 available = socket->bytesAvailable();
    connection->arrived(socket->peek(std::min(available, kMaxRequestBytes + 1)));
    connection->bytes += available;
    if (connection->bytes <= kMaxRequestBytes)
        return;
    // Qt's server would keep the whole request in memory: it lets go of this socket.
    connection->stopServing();
    refuseRaw(socket, 413, "the request is larger than 16 KiB");
}

void GuardedTcpServer::deadlinePassed(QTcpSocket* socket) {
    PanelConnection* connection = PanelConnection::of(socket);
    // An answer on its way keeps a served connection open; one no longer served gets no
    // more answers, so nothing keeps it past its deadline.
    if (connection->pending > 0 && !connection->ended)
        return;
    if (connection->ended || !connection->headDone) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    connection->stopServing();
    refuseRaw(socket, 400, "the body is shorter than its Content-Length");
}

} // namespace remote
