/*
 * Judges the control socket by what the kernel reports: who owns its folder and who may enter it,
 * and which user runs the process at the other end.
 */
#include "remote/SocketTrust.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace remote {

FolderTrust controlFolderTrust(const QByteArray& folder, QString& why) {
    struct stat status {};
    // lstat() does not follow a link, so a link to a private folder is itself seen as a non-folder
    // and refused below.
    if (::lstat(folder.constData(), &status) != 0) {
        if (errno == ENOENT)
            return FolderTrust::Missing;
        why = QCoreApplication::translate("ControlClient", "%1 cannot be checked: %2")
                  .arg(QFile::decodeName(folder), QString::fromLocal8Bit(std::strerror(errno)));
        return FolderTrust::Untrusted;
    }
    // A mode of 0750 leaves 050 under the mask and is refused; 0700 leaves 0.
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::getuid() || (status.st_mode & 077) != 0) {
        why =
            QCoreApplication::translate("ControlClient", "%1 is not a private folder of this user")
                .arg(QFile::decodeName(folder));
        return FolderTrust::Untrusted;
    }
    return FolderTrust::Trusted;
}

std::optional<uid_t> peerUser(int socketDescriptor) {
    struct ucred peer {};
    socklen_t size = sizeof peer;
    // The kernel supplies these credentials; they are not something the peer writes.
    if (::getsockopt(socketDescriptor, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
        return std::nullopt;
    return peer.uid;
}

} // namespace remote
