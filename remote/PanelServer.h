#pragma once

// The HTTP end for room panels, on Qt's HTTP server: every request must carry the bearer
// token, bodies are capped, at most kMaxClients connections are served at once, and a client
// that does not finish a request within kClientTimeoutMs is dropped. What a request does is
// the handler's business; it sees only requests that passed these rules.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHostAddress>
#include <QJsonDocument>
#include <QString>

#include <functional>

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
// Past this many bytes of one request (headers and body) the connection is answered 413 at
// once and the rest is read and dropped: a huge body never sits in memory.
inline constexpr qint64 kMaxRequestBytes = 32 * 1024;
inline constexpr int kMaxClients = 16;
inline constexpr int kClientTimeoutMs = 10000;

class PanelServer : public QAbstractHttpServer {
    Q_OBJECT

public:
    using Handler = std::function<PanelReply(const PanelCall& call)>;

    PanelServer(QByteArray token, Handler handler, QObject* parent = nullptr);

    // The port listened on, 0 with the reason in `error` on failure.
    quint16 listenOn(const QHostAddress& address, quint16 port, QString& error);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    QByteArray token;
    Handler handler;
};

// Whether two texts are equal, in a time that does not depend on where they differ.
bool sameSecret(const QByteArray& a, const QByteArray& b);

} // namespace remote
