#pragma once

// A file system's writeback started early, while more is being written: syncs on a thread of
// its own whenever asked, one at a time, with the requests made during a sync folded into the
// next. The sync that must succeed later then finds most of the bytes already on the disk,
// and waits for what came after.

#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace base {

class SyncAhead {
public:
    SyncAhead() = default;
    // Waits for the sync under way; a requested one not yet started is dropped.
    ~SyncAhead();
    SyncAhead(const SyncAhead&) = delete;
    SyncAhead& operator=(const SyncAhead&) = delete;

    // Syncs the file system that holds `folder` soon. Its outcome is nobody's: only an early
    // start of the work, so a failure here shows in the sync that counts.
    void request(const QString& folder);

private:
    void work();

    std::mutex mutex;
    std::condition_variable asked;
    std::optional<QString> pending;
    bool closing = false;
    std::jthread thread; // started by the first request
};

} // namespace base
