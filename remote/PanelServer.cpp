#include "remote/PanelServer.h"

#include "remote/PanelPage.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <openssl/crypto.h>

#include <sys/socket.h>

namespace remote {
namespace {

const char* const kBytesProperty = "norqRequestBytes";
const char* const kTargetProperty = "norqDoubleSlashPath";

// A target that starts with "//" reads to Qt's server as an authority ("//v1/recall" as host
// "v1", path "/recall"), so the path of such a request line is taken before Qt reads it. Only
// a request line at the start of what arrived counts: the rest is left to Qt's parser.
QString doubleSlashPath(const QByteArray& start) {
    const qsizetype end = start.indexOf("\r\n");
    const QList<QByteArray> parts = start.left(end).split(' ');
    if (end < 0 || parts.size() != 3 || !parts[1].startsWith("//"))
        return {};
    const qsizetype query = parts[1].indexOf('?');
    return QUrl::fromPercentEncoding(query < 0 ? parts[1] : parts[1].left(query));
}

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

void writeHead(QTcpSocket* socket, const QByteArray& statusLine, const QByteArray& contentType) {
    QByteArray head = "HTTP/1.1 " + statusLine + "\r\nContent-Type: " + contentType + "\r\n";
    for (const auto& [name, value] : kAlwaysHeaders)
        head += name + ": " + value + "\r\n";
    socket->write(head);
}

QHttpServerResponder::StatusCode statusCode(int status) {
    return static_cast<QHttpServerResponder::StatusCode>(status);
}

// Counts each request's bytes before Qt's server reads them, keeps the count of connections
// and the time-out of each.
class GuardedTcpServer final : public QTcpServer {
public:
    GuardedTcpServer(QObject* httpServer, const std::optional<QSslConfiguration>& tls)
        : httpServer(httpServer), tls(tls) {}

protected:
    void incomingConnection(qintptr descriptor) override {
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
        const qint64 before = socket->property(kBytesProperty).toLongLong();
        if (before == 0)
            socket->setProperty(kTargetProperty, doubleSlashPath(socket->peek(kMaxRequestLine)));
        const qint64 bytes = before + socket->bytesAvailable();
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
    std::optional<QSslConfiguration> tls;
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
    hostRule.emplace(address, allowedHosts);
    auto* tcp = new GuardedTcpServer(this, tls);
    if (!tcp->listen(address, port)) {
        error = tcp->errorString();
        delete tcp;
        return 0;
    }
    bind(tcp);
    return tcp->serverPort();
}

void PanelServer::publish(const QJsonDocument& state) {
    streams.publish(state.toJson(QJsonDocument::Compact));
}

namespace {

void answer(QHttpServerResponder& responder, int status, const QByteArray& contentType,
            const QByteArray& body, QHttpServerResponder::HeaderList extra = {}) {
    responder.writeStatusLine(statusCode(status));
    responder.writeHeader("Content-Type", contentType);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    for (const auto& [name, value] : kAlwaysHeaders)
        responder.writeHeader(name, value);
    for (const auto& [name, value] : extra)
        responder.writeHeader(name, value);
    responder.writeBody(body);
}

void answerJson(QHttpServerResponder& responder, int status, const QJsonDocument& document,
                QHttpServerResponder::HeaderList extra = {}) {
    // Compact, as the tool's --json writes it.
    answer(responder, status, "application/json", document.toJson(QJsonDocument::Compact), extra);
}

void answerError(QHttpServerResponder& responder, int status, const char* message,
                 QHttpServerResponder::HeaderList extra = {}) {
    answer(responder, status, "application/json", errorBody(message), extra);
}

QString methodOf(const QHttpServerRequest& request) {
    return QString::fromLatin1(
               QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
        .toUpper();
}

const QLatin1String kEventsPath("/v1/events");

} // namespace

bool PanelServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    socket->setProperty(kBytesProperty, 0);
    if (auto* timeout = socket->findChild<QTimer*>(QStringLiteral("timeout")))
        timeout->start(kClientTimeoutMs);
    QHttpServerResponder responder = makeResponder(request, socket);
    // Before anything else, the page too: a page of another site that a rebound name points
    // here learns nothing, not even whether the token is right.
    if (!hostRule || !hostRule->allows(request.value("host"))) {
        answerError(responder, 421, "this server does not answer to that host name");
        return true;
    }
    // Taken once: a second request in the same read is Qt's to read.
    const QString rawPath = socket->property(kTargetProperty).toString();
    socket->setProperty(kTargetProperty, QVariant());
    const QString path = normalisedPath(rawPath.isEmpty() ? request.url().path() : rawPath);
    const QString method = methodOf(request);
    if (!path.startsWith(QLatin1String("/v1/"))) {
        const auto file = pageFile(path);
        if (!file)
            answerError(responder, 404, "no such endpoint");
        else if (method != QLatin1String("GET"))
            answerError(responder, 405, "the page takes GET");
        else
            answer(responder, 200, file->contentType, file->body);
        return true;
    }
    const QByteArray authorization = request.value("authorization");
    const QByteArray scheme = "Bearer ";
    if (!authorization.startsWith(scheme) || !sameSecret(authorization.mid(scheme.size()), token)) {
        answerError(responder, 401, "a valid bearer token is needed",
                    {{"WWW-Authenticate", "Bearer"}});
        return true;
    }
    if (request.body().size() > kMaxBody) {
        answerError(responder, 413, "the request is larger than 16 KiB");
        return true;
    }
    if (path == kEventsPath) {
        if (method != QLatin1String("GET"))
            answerError(responder, 405, "/v1/events takes GET");
        else if (streams.full())
            answerError(responder, 503, "too many event clients at once");
        else
            startEventStream(socket);
        return true;
    }
    const PanelReply reply =
        handler({method, path, request.body(), request.url().query(QUrl::FullyDecoded)});
    answerJson(responder, reply.status, reply.document);
    return true;
}

void PanelServer::startEventStream(QTcpSocket* socket) {
    // The stream is the rest of this connection: closed by the client, by a failed write or
    // when the client stops reading; what it sends from here on is read and dropped.
    writeHead(socket, "200 OK", "text/event-stream");
    socket->write("Connection: close\r\n\r\n");
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
    socket->setProperty("norqDraining", true);
    if (auto* timeout = socket->findChild<QTimer*>(QStringLiteral("timeout")))
        timeout->stop();
    streams.add(socket);
}

void PanelServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    answerError(responder, 404, "no such endpoint");
}

} // namespace remote
