#pragma once

// The HTTP end for room panels, on Qt's HTTP server: every request must name this server in
// its Host header, every API request must carry the bearer token, bodies are capped. A new
// connection must send a whole request head within kHeadMs, and a request its body within
// kHeadMs of its head, or it is closed (a short body is answered 400): a slow client holds a
// descriptor, never a place. A kept-alive connection may wait kIdleMs for its next request,
// whose head then has kHeadMs from its first byte. Only authorised, whole requests count
// against the kMaxInFlight answered at once. "Connection: close" and HTTP/1.0 end the
// connection right after the answer. Paths are normalised first (PanelRules.h). The room's
// page is served without the token; GET /v1/events streams what publish() is given. What an
// API request does is the handler's business; it sees only requests that passed these rules,
// and answers each through its Respond, at once or later, on this server's thread; the
// answers on one connection leave in the order of its requests.
// No answer ever carries an Access-Control-Allow-* header: other sites' pages get nothing.

#include "remote/EventStreams.h"
#include "remote/PanelRules.h"

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QSslConfiguration>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace remote {

struct PanelCall {
    QString method; // "GET", "POST", ...
    QString path;
    QByteArray body;
    QString query = {}; // "camera=SIMWEBCAM1", percent-decoded
};

struct PanelReply {
    int status = 200;
    QJsonDocument document;
};

inline constexpr qsizetype kMaxBody = 16 * 1024;
// Requests being answered at once, event streams included.
inline constexpr int kMaxInFlight = 16;

class PanelServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    // Called exactly once per call; after the client has gone it only frees the place.
    using Respond = std::function<void(const PanelReply& reply)>;
    using Handler = std::function<void(const PanelCall& call, Respond respond)>;

    PanelServer(QByteArray token, Handler handler, QObject* parent = nullptr);

    // Names besides the listen address and localhost that the Host header may give (the
    // names a panel reaches this computer by); before listenOn().
    void allowHosts(const QStringList& names) { allowedHosts = names; }
    // HTTPS with this certificate and key; before listenOn().
    void useTls(const QSslConfiguration& configuration) { tls = configuration; }

    // The port listened on, 0 with the reason in `error` on failure.
    quint16 listenOn(const QHostAddress& address, quint16 port, QString& error);

    // The state every event client gets now, and every later one on arrival.
    void publish(const QJsonDocument& state);
    EventStreams& events() { return streams; }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void startEventStream(QTcpSocket* socket);
    bool full() const { return inFlight + streams.count() >= kMaxInFlight; }

    QByteArray token;
    Handler handler;
    QStringList allowedHosts;
    std::optional<QSslConfiguration> tls;
    std::optional<HostRule> hostRule;
    EventStreams streams;
    int inFlight = 0;
};

// Whether two texts are equal, in a time that does not depend on where they differ.
bool sameSecret(const QByteArray& a, const QByteArray& b);

} // namespace remote
