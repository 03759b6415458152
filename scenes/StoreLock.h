#pragma once

// One writer at a time in the scene store, across processes and machines: an exclusive
// flock on a lock file in the store folder (flock works on local disks and on NFSv4 and SMB
// homes). Every change to the store takes it, rereads what it changes from the disk, writes
// and lets go; readers take no lock, since every file is replaced by an atomic rename.
//
//     scenes::StoreLock lock;
//     if (!lock)
//         return scenes::StoreResult::failure(lock.reason());
//     ... read the classroom file, change it, write it ...
//
// Or, for a change that is one function: scenes::withStoreLock([&] { ...; return result; }).

#include "scenes/StoreResult.h"

#include <QString>

#include <chrono>
#include <functional>

namespace scenes {

// The lock file's name in the store folder: two dot-separated parts, the last not "presets",
// so that the scan and the export pass it over like any other foreign file.
inline constexpr char kStoreLockFileName[] = ".norq-store.lock";

// How long a writer waits for another before it gives up and writes nothing.
inline constexpr std::chrono::milliseconds kStoreLockTimeout{5000};

class StoreLock {
public:
    // Waits up to `timeout` for the lock on the store folder of the documents folder.
    explicit StoreLock(std::chrono::milliseconds timeout = kStoreLockTimeout);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    explicit operator bool() const { return held; }
    // Why the lock was not had ("… could not be locked within 5 s", or the system's error).
    const QString& reason() const { return why; }

private:
    int fd = -1; // -1 also when this thread held the lock already
    bool held = false;
    QString why;
};

// Runs `change` holding the lock; when the lock cannot be had, `change` does not run and the
// result says why.
StoreResult withStoreLock(const std::function<StoreResult()>& change);

} // namespace scenes
