/*
 * Builds the answers a client gives in the window's place, in the same JSON form as the window's
 * own, so callers can treat both alike. The kinds differ by cause: Busy when the window was not
 * asked or stayed silent, WindowOwns when only its lock can be seen.
 */
#include "remote/ControlClient.h"

#include "remote/CameraOwnership.h"
#include "remote/ControlChannel.h"
#include "remote/SocketTrust.h"

#include <QCoreApplication>

#include <unistd.h>

namespace remote {

QJsonObject notAsked(const QString& why) {
    return refusal(
        Refusal::Busy,
        QCoreApplication::translate("ControlClient", "the window was not asked: %1").arg(why));
}

// Relies on the ownership lock, which does not depend on the socket's folder.
std::optional<QJsonObject> noWindowAnswers() {
    if (!windowOwnsCamera())
        return std::nullopt;
    return refusal(Refusal::WindowOwns,
                   QCoreApplication::translate("ControlClient",
                                               "a window owns the camera and cannot be asked"));
}

// A peer whose user cannot be read is refused just like another user's.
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

// Even an unreadable reply becomes a refusal, so the caller has an object to inspect in either
// case.
QJsonObject answerOf(const QByteArray& line) {
    const auto answer = fromLine(line);
    return answer ? *answer
                  : refusal(Refusal::BadRequest,
                            QCoreApplication::translate("ControlClient",
                                                        "the window's answer is not JSON"));
}

} // namespace remote
