#include "remote/PanelServer.h"

#include "remote/PanelPage.h"

#include <QCryptographicHash>
#include <QHttpServerRequest>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPointer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <map>
#include <utility>

#include <openssl/crypto.h>

#include <sys/socket.h>

namespace remote {
namespace {

const char* const kConnectionProperty = "norqConnection";

QByteArray errorBody(const char* message) {
    return QJsonDocument(QJsonObject{{"error", QString::fromLatin1(message)}})
        .toJson(QJsonDocument::Compact);
}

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

// The few answers given before Qt's server has a request to answer: a whole, fixed response
// and the end of what this side sends.
void refuseRaw(QTcpSocket* socket, const char* statusLine, const char* message) {
    const QByteArray body = errorBody(message);
    socket->write(QByteArray("HTTP/1.1 ") + statusLine +
                  "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    finishSending(socket);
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

using HeaderList = std::initializer_list<std::pair<QByteArray, QByteArray>>;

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

// A target that starts with "//" reads to Qt's server as an authority ("//v1/recall" as host
// "v1", path "/recall"), so the path of such a request line is taken before Qt reads it.
QString doubleSlashPath(const QByteArray& target) {
    if (!target.startsWith("//"))
        return {};
    const qsizetype query = target.indexOf('?');
    return QUrl::fromPercentEncoding(query < 0 ? target : target.left(query));
}

} // namespace

// What the server keeps of one connection: the request head as it arrives (until its blank
// line), the deadline of the head or the body, and the answers that wait for an earlier one.
class PanelConnection final : public QObject {
public:
    PanelConnection(QTcpSocket* socket, GuardedTcpServer* server)
        : QObject(socket), socket(socket), server(server) {
        deadline.setSingleShot(true);
    }
    ~PanelConnection() override;

    static PanelConnection* of(QTcpSocket* socket) {
        return static_cast<PanelConnection*>(
            socket->property(kConnectionProperty).value<QObject*>());
    }

    // The bytes that just arrived, before Qt's server reads them.
    void arrived(const QByteArray& bytes) {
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

    // Qt's server has the whole request: its answer takes the next place in line.
    quint64 requestTaken() {
        head.clear();
        headDone = false;
        waitingForNext = false;
        bytes = 0;
        deadline.stop();
        ++pending;
        return nextTicket++;
    }

    void answered(quint64 ticket, QByteArray answer, bool closing);
    // Qt's server lets go of the connection: what still comes is read and dropped until the
    // client closes, or the deadline passes.
    void stopServing(QObject* httpServer) {
        disconnect(socket, &QTcpSocket::readyRead, httpServer, nullptr);
        if (socket->isTransactionStarted())
            socket->commitTransaction();
        socket->readAll();
        ended = true;
        deadline.start(kHeadMs);
    }

    QTcpSocket* socket;
    QPointer<GuardedTcpServer> server;
    QTimer deadline;
    QByteArray head;
    bool headDone = false;
    qint64 bytes = 0;
    QString doubleSlashTarget;
    bool http10 = false;
    bool ended = false;
    bool waitingForNext = false; // answered, and nothing of another request yet
    int pending = 0;
    quint64 nextTicket = 0;
    quint64 nextToSend = 0;
    std::map<quint64, std::pair<QByteArray, bool>> ready;
};

// Counts each request's bytes before Qt's server reads them, keeps the count of connections
// and the deadlines of each.
class GuardedTcpServer final : public QTcpServer {
public:
    GuardedTcpServer(QObject* httpServer, const std::optional<QSslConfiguration>& tls)
        : httpServer(httpServer), tls(tls) {}

    void connectionGone() { --open; }
    QObject* http() const { return httpServer; }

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
        if (open >= kMaxConnections) {
            refuseRaw(socket, "503 Service Unavailable", "too many clients at once");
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

private:
    void guard(QTcpSocket* socket) {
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
        connection->stopServing(httpServer);
        refuseRaw(socket, "413 Payload Too Large", "the request is larger than 16 KiB");
    }

    void deadlinePassed(QTcpSocket* socket) {
        PanelConnection* connection = PanelConnection::of(socket);
        if (connection->pending > 0)
            return;
        if (connection->ended || !connection->headDone) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        connection->stopServing(httpServer);
        refuseRaw(socket, "400 Bad Request", "the body is shorter than its Content-Length");
    }

    QObject* httpServer;
    std::optional<QSslConfiguration> tls;
    int open = 0;
};

PanelConnection::~PanelConnection() {
    if (server)
        server->connectionGone();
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
            stopServing(server->http());
            finishSending(socket);
        }
    }
    if (!ended && pending == 0) {
        waitingForNext = true;
        deadline.start(kIdleMs);
    }
}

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
    tcp = new GuardedTcpServer(this, tls);
    if (!tcp->listen(address, port)) {
        error = tcp->errorString();
        delete tcp;
        tcp = nullptr;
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
    connection->stopServing(this);
    connection->deadline.stop();
    streams.add(socket);
}

void PanelServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) {
    Answer(socket, false).error(404, "no such endpoint");
}

} // namespace remote
