#pragma once

// Whether the tool may talk to what answers on the control socket: the folder that holds it
// must be this user's and closed to everyone else (another user could otherwise put a
// socket of their own there), and the process at the other end must be this user's.

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

namespace remote {

enum class FolderTrust { Missing, Trusted, Untrusted };

// Missing when there is no such folder (no window ever ran); Untrusted, with `why`, for a
// link, a non-folder, another owner, or a mode open to group or others.
FolderTrust controlFolderTrust(const QByteArray& folder, QString& why);

// The user of the process at the other end of a connected local socket; nothing when the
// system does not say.
std::optional<uid_t> peerUser(int socketDescriptor);

} // namespace remote
