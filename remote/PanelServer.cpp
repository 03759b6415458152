#include "remote/PanelServer.h"

#include "remote/PanelConnections.h"
#include "remote/PanelPage.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpSocket>
#include <QUrl>

#include <utility>

#include <openssl/crypto.h>

namespace remote {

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

QString methodOf(const QHttpServerRequest& request) {
    return QString::fromLatin1(
               QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
        .toUpper();
}

const QLatin1String kEventsPath("/v1/events");

// One request's answer, sent in its turn on its connection when that is still open.
class Answer {
public:
    Answer(QTcpSocket* socket, bool closing)
        : socket(socket), closing(closing), ticket(PanelConnection::of(socket)->requestTaken()) {}

    void send(int status, const QByteArray& contentType, const QByteArray& body,
              HeaderList extra = {}) const {
        if (socket)
            PanelConnection::of(socket)->answered(
                ticket, response(status, contentType, body, extra, closing), closing);
    }
    void json(int status, const QJsonDocument& document) const {
        // Compact, as the tool's --json writes it.
        send(status, "application/json", document.toJson(QJsonDocument::Compact));
    }
    void error(int status, const char* message, HeaderList extra = {}) const {
        send(status, "application/json", errorBody(message), extra);
    }

private:
    QPointer<QTcpSocket> socket;
    bool closing;
    quint64 ticket;
};

} // namespace

bool PanelServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    PanelConnection* connection = PanelConnection::of(socket);
    const bool closing =
        connection->http10 || request.value("connection").toLower().contains("close");
    // Taken once: a second request in the same read is Qt's to read.
    const QString rawPath = std::exchange(connection->doubleSlashTarget, QString());
    const Answer answer(socket, closing);
    // Before anything else, the page too: a page of another site that a rebound name points
    // here learns nothing, not even whether the token is right.
    if (!hostRule || !hostRule->allows(request.value("host"))) {
        answer.error(421, "this server does not answer to that host name");
        return true;
    }
    const QString path = normalisedPath(rawPath.isEmpty() ? request.url().path() : rawPath);
    const QString method = methodOf(request);
    if (!path.startsWith(QLatin1String("/v1/"))) {
        const auto file = pageFile(path);
        if (!file)
            answer.error(404, "no such endpoint");
        else if (method != QLatin1String("GET"))
            answer.error(405, "the page takes GET");
        else
            answer.send(200, file->contentType, file->body);
        return true;
    }
    const QByteArray authorization = request.value("authorization");
    const QByteArray scheme = "Bearer ";
    if (!authorization.startsWith(scheme) || !sameSecret(authorization.mid(scheme.size()), token)) {
        answer.error(401, "a valid bearer token is needed", {{"WWW-Authenticate", "Bearer"}});
        return true;
    }
    if (request.body().size() > kMaxBody) {
        answer.error(413, "the request is larger than 16 KiB");
        return true;
    }
    if (full()) {
        answer.error(503, "too many clients at once");
        return true;
    }
    if (path == kEventsPath) {
        if (method != QLatin1String("GET"))
            answer.error(405, "/v1/events takes GET");
        else if (streams.full())
            answer.error(503, "too many event clients at once");
        else
            startEventStream(socket);
        return true;
    }
    ++inFlight;
    handler({method, path, request.body(), request.url().query(QUrl::FullyDecoded)},
            [server = QPointer<PanelServer>(this), answer](const PanelReply& reply) {
                if (server)
                    --server->inFlight;
                answer.json(reply.status, reply.document);
            });
    return true;
}

void PanelServer::startEventStream(QTcpSocket* socket) {
    // The stream is the rest of this connection: closed by the client, by a failed write or
    // when the client stops reading; what it sends from here on is read and dropped.
    writeHead(socket, "200 OK", "text/event-stream");
    socket->write("Connection: close\r\n\r\n");
    PanelConnection* connection = PanelConnection::of(socket);
    connection->stopServing();
    connection->deadline.stop();
    streams.add(socket);
}

void PanelServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    Answer(socket, false).error(404, "no such endpoint");
}

} // namespace remote
