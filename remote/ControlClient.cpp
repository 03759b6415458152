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

namespace {

// Nothing is sent to a socket that may not be the window's, and the tool does not drive the
// camera itself either: a window may own it.
QJsonObject notAsked(const QString& why) {
    return refusal(
        Refusal::Busy,
        QCoreApplication::translate("ControlClient", "the window was not asked: %1").arg(why));
}

// No window answers: the caller does the work itself, unless a window owns the camera all
// the same (started with another runtime folder, or its socket gone).
std::optional<QJsonObject> noWindowAnswers() {
    if (!windowOwnsCamera())
        return std::nullopt;
    return refusal(Refusal::WindowOwns,
                   QCoreApplication::translate("ControlClient",
                                               "a window owns the camera and cannot be asked"));
}

} // namespace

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
    const auto peer = peerUser(int(socket.socketDescriptor()));
    if (!peer || *peer != ::getuid()) {
        socket.abort();
        return notAsked(QCoreApplication::translate(
            "ControlClient", "the control socket is not this user's window's"));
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
