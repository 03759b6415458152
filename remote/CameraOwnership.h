#pragma once

// Which program owns the camera: a running window holds a lock for its whole life, in a
// per-user folder found from the user's account (not from the environment, which differs
// between a desktop session and a shell or a service), so that a tool that cannot reach the
// window's socket still knows a window owns the camera and leaves it alone.

#include <QByteArray>
#include <QString>

namespace remote {

// The folder of the lock: /run/user/UID when the system made it private to the user, else
// ~/.cache of the account's home. NORQ_OWNER_LOCK_FOLDER replaces it for the test suite,
// whose programs must not see each other's windows.
QString ownerLockFolder();

// Held by the window while it runs; released when it closes or dies.
class CameraOwnership {
public:
    CameraOwnership();
    ~CameraOwnership();
    CameraOwnership(const CameraOwnership&) = delete;
    CameraOwnership& operator=(const CameraOwnership&) = delete;

    // False when another window holds it already, or the lock cannot be made (`why`).
    bool claim(QString& why);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// Whether a running window holds the camera now.
bool windowOwnsCamera();

} // namespace remote
