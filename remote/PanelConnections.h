#pragma once

// Under the panel server (PanelServer.h), what it keeps of each connection: the request head
// as it arrives, the deadline of the head or the body, the byte count against the cap, and the
// answers that wait for an earlier one; and the bytes of an answer as this server writes them.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSslConfiguration>
#include <QString>
#include <QTcpServer>
#include <QTimer>

#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

class QTcpSocket;

namespace remote {

// Past this many bytes of one request (headers and body) the connection is answered 413 at
// once and the rest is read and dropped: a huge body never sits in memory.
inline constexpr qint64 kMaxRequestBytes = 32 * 1024;
// Connections open at once, far below the usual 1,024 descriptors.
inline constexpr int kMaxConnections = 256;
inline constexpr int kHeadMs = 2000;
inline constexpr int kIdleMs = 10000;

using HeaderList = std::initializer_list<std::pair<QByteArray, QByteArray>>;

// {"error": message}, compact.
QByteArray errorBody(const char* message);
// A whole answer: status line, the headers every answer carries, `extra`, the body.
QByteArray response(int status, const QByteArray& contentType, const QByteArray& body,
                    HeaderList extra, bool closing);
// The status line and headers of an answer whose length is not known (an event stream).
void writeHead(QTcpSocket* socket, const QByteArray& statusLine, const QByteArray& contentType);

class GuardedTcpServer;

class PanelConnection final : public QObject {
public:
    PanelConnection(QTcpSocket* socket, GuardedTcpServer* server);
    ~PanelConnection() override;

    static PanelConnection* of(QTcpSocket* socket);

    // The bytes that just arrived, before Qt's server reads them.
    void arrived(const QByteArray& bytes);
    // Qt's server has the whole request: its answer takes the next place in line.
    quint64 requestTaken();
    // The answer to the request of `ticket`, sent once those before it are.
    void answered(quint64 ticket, QByteArray answer, bool closing);
    // Qt's server lets go of the connection: what still comes is read and dropped until the
    // client closes, or the deadline passes.
    void stopServing();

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
    void incomingConnection(qintptr descriptor) override;

private:
    void guard(QTcpSocket* socket);
    void deadlinePassed(QTcpSocket* socket);

    QObject* httpServer;
    std::optional<QSslConfiguration> tls;
    int open = 0;
};

} // namespace remote
