#include "remote/ControlClient.h"

#include "remote/CameraOwnership.h"
#include "remote/ControlChannel.h"
#include "remote/SocketTrust.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>

#include <unistd.h>

namespace remote {

QJsonObject notAsked(const QString& why) {
    return refusal(
        Refusal::Busy,
        QCoreApplication::translate("ControlClient", "the window was not asked: %1").arg(why));
}

std::optional<QJsonObject> noWindowAnswers() {
    if (!windowOwnsCamera())
        return std::nullopt;
    return refusal(Refusal::WindowOwns,
                   QCoreApplication::translate("ControlClient",
                                               "a window owns the camera and cannot be asked"));
}

std::optional<QString> untrustedPeer(int socketDescriptor) {
    const auto peer = peerUser(socketDescriptor);
    if (peer && *peer == ::getuid())
        return std::nullopt;
    return QCoreApplication::translate("ControlClient",
                                       "the control socket is not this user's window's");
}

QJsonObject noAnswer() {
    return refusal(Refusal::Busy,
                   QCoreApplication::translate("ControlClient",
                                               "the window took the request but did not answer"));
}

std::optional<QJsonObject> askWindow(const QJsonObject& request) {
    QString why;
    switch (controlFolderTrust(QFile::encodeName(controlFolder()), why)) {
    case FolderTrust::Missing:
        return noWindowAnswers();
    case FolderTrust::Untrusted:
        return notAsked(why);
    case FolderTrust::Trusted:
        break;
    }
    QLocalSocket socket;
    socket.connectToServer(controlSocketPath());
    if (!socket.waitForConnected(kConnectMs))
        return noWindowAnswers();
    if (const auto why = untrustedPeer(int(socket.socketDescriptor()))) {
        socket.abort();
        return notAsked(*why);
    }
    socket.write(toLine(request));
    QElapsedTimer elapsed;
    elapsed.start();
    while (!socket.canReadLine()) {
        const int left = int(kAnswerMs - elapsed.elapsed());
        if (left <= 0 || socket.state() != QLocalSocket::ConnectedState ||
            !socket.waitForReadyRead(left))
            break;
    }
    if (!socket.canReadLine())
        return noAnswer();
    const auto answer = fromLine(socket.readLine(kMaxLine + 2));
    return answer ? *answer
                  : refusal(Refusal::BadRequest,
                            QCoreApplication::translate("ControlClient",
                                                        "the window's answer is not JSON"));
}

} // namespace remote
