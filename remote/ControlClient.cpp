/*
 * Makes one blocking exchange with the window: connect, send a line, wait for a line, parse it.
 * The socket lives for a single call.
 */
#include "remote/ControlClient.h"

#include "remote/ControlChannel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalSocket>

namespace remote {

std::optional<QJsonObject> askWindow(const QJsonObject& request) {
    QLocalSocket socket;
    socket.connectToServer(controlSocketPath());
    if (!socket.waitForConnected(kConnectMs))
        return std::nullopt;
    socket.write(toLine(request));
    QElapsedTimer elapsed;
    elapsed.start();
    // An answer may arrive in pieces, and all the waits share one limit: after 4000 ms the next
    // may last 6000. A spent limit has to end the loop, because a wait of -1 would never time out.
    while (!socket.canReadLine()) {
        const int left = int(kAnswerMs - elapsed.elapsed());
        if (left <= 0 || socket.state() != QLocalSocket::ConnectedState ||
            !socket.waitForReadyRead(left))
            break;
    }
    if (!socket.canReadLine()) {
        return refusal(Refusal::Busy,
                       QCoreApplication::translate("ControlClient",
                                                   "the window took the request but did not "
                                                   "answer"));
    }
    const auto answer = fromLine(socket.readLine(kMaxLine + 2));
    return answer ? *answer
                  : refusal(Refusal::BadRequest,
                            QCoreApplication::translate("ControlClient",
                                                        "the window's answer is not JSON"));
}

} // namespace remote
