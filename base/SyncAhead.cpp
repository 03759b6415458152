/*
 * Runs requested syncs on one worker thread, fed through a single slot guarded by the mutex.
 */
#include "base/SyncAhead.h"

#include "base/FileSync.h"

namespace base {

SyncAhead::~SyncAhead() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    asked.notify_one();
}

void SyncAhead::request(const QString& folder) {
    {
        const std::lock_guard lock(mutex);
        // Replaces a folder still waiting, so only the latest is synced.
        pending = folder;
        if (!thread.joinable())
            thread = std::jthread([this] { work(); });
    }
    asked.notify_one();
}

void SyncAhead::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        asked.wait(lock, [&] { return closing || pending; });
        if (closing)
            return;
        const QString folder = std::move(*pending);
        pending.reset();
        // Released during the sync, so request() does not wait for the disk.
        lock.unlock();
        syncFileSystems({folder});
        lock.lock();
    }
}

} // namespace base
