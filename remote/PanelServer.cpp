#include "remote/PanelServer.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <openssl/crypto.h>

#include <sys/socket.h>

namespace remote {
namespace {

const char* const kBytesProperty = "norqRequestBytes";

QByteArray errorBody(const char* message) {
    return QJsonDocument(QJsonObject{{"error", QString::fromLatin1(message)}})
        .toJson(QJsonDocument::Compact);
}

// The few answers given before Qt's server has a request to answer: a whole, fixed response
// and the end of what this side sends.
void refuseRaw(QTcpSocket* socket, const char* statusLine, const char* message) {
    const QByteArray body = errorBody(message);
    socket->write(QByteArray("HTTP/1.1 ") + statusLine +
                  "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    socket->flush();
    ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
}

QHttpServerResponder::StatusCode statusCode(int status) {
    return static_cast<QHttpServerResponder::StatusCode>(status);
}

// Counts each request's bytes before Qt's server reads them, keeps the count of connections
// and the time-out of each.
class GuardedTcpServer final : public QTcpServer {
public:
    explicit GuardedTcpServer(QObject* httpServer) : httpServer(httpServer) {}

protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (clients >= kMaxClients) {
            refuseRaw(socket, "503 Service Unavailable", "too many clients at once");
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(1000, socket, &QTcpSocket::abort);
            return;
        }
        ++clients;
        connect(socket, &QObject::destroyed, this, [this] { --clients; });
        auto* timeout = new QTimer(socket);
        timeout->setObjectName(QStringLiteral("timeout"));
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QTcpSocket::abort);
        timeout->start(kClientTimeoutMs);
        // Connected before Qt's server connects its own, so this runs first on every read.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { guard(socket); });
        addPendingConnection(socket);
    }

private:
    void guard(QTcpSocket* socket) {
        if (socket->property("norqDraining").toBool()) {
            socket->readAll();
            return;
        }
        const qint64 bytes =
            socket->property(kBytesProperty).toLongLong() + socket->bytesAvailable();
        socket->setProperty(kBytesProperty, bytes);
        if (bytes <= kMaxRequestBytes)
            return;
        // Qt's server would keep the whole request in memory: it lets go of this socket, and
        // what still comes is read and dropped until the client closes or times out.
        disconnect(socket, &QTcpSocket::readyRead, httpServer, nullptr);
        if (socket->isTransactionStarted())
            socket->commitTransaction();
        socket->readAll();
        socket->setProperty("norqDraining", true);
        refuseRaw(socket, "413 Payload Too Large", "the request is larger than 16 KiB");
    }

    QObject* httpServer;
    int clients = 0;
};

} // namespace

bool sameSecret(const QByteArray& a, const QByteArray& b) {
    // Digests of equal length, so neither the length nor the first difference shows.
    const QByteArray x = QCryptographicHash::hash(a, QCryptographicHash::Sha256);
    const QByteArray y = QCryptographicHash::hash(b, QCryptographicHash::Sha256);
    return CRYPTO_memcmp(x.constData(), y.constData(), size_t(x.size())) == 0;
}

PanelServer::PanelServer(QByteArray token, Handler handler, QObject* parent)
    : QAbstractHttpServer(parent), token(std::move(token)), handler(std::move(handler)) {}

quint16 PanelServer::listenOn(const QHostAddress& address, quint16 port, QString& error) {
    auto* tcp = new GuardedTcpServer(this);
    if (!tcp->listen(address, port)) {
        error = tcp->errorString();
        delete tcp;
        return 0;
    }
    bind(tcp);
    return tcp->serverPort();
}

bool PanelServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setProperty(kBytesProperty, 0);
    if (auto* timeout = socket->findChild<QTimer*>(QStringLiteral("timeout")))
        timeout->start(kClientTimeoutMs);
    QHttpServerResponder responder = makeResponder(request, socket);
    const QByteArray authorization = request.value("authorization");
    const QByteArray scheme = "Bearer ";
    if (!authorization.startsWith(scheme) || !sameSecret(authorization.mid(scheme.size()), token)) {
        responder.write(QJsonDocument(QJsonObject{{"error", "a valid bearer token is needed"}}),
                        {{"WWW-Authenticate", "Bearer"}}, statusCode(401));
        return true;
    }
    if (request.body().size() > kMaxBody) {
        responder.write(QJsonDocument(QJsonObject{{"error", "the request is larger than 16 KiB"}}),
                        statusCode(413));
        return true;
    }
    const QString method =
        QString::fromLatin1(
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
            .toUpper();
    const PanelReply reply = handler(
        {method, request.url().path(), request.body(), request.url().query(QUrl::FullyDecoded)});
    // Compact, as the tool's --json writes it.
    responder.write(reply.document.toJson(QJsonDocument::Compact), "application/json",
                    statusCode(reply.status));
    return true;
}

void PanelServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket)
        .write(QJsonDocument(QJsonObject{{"error", "no such endpoint"}}), statusCode(404));
}

} // namespace remote
