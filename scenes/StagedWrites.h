#pragma once

// The import's files written to their staged places, and its classroom files read back as
// the scan would, on one thread per core while the caller goes on reading the archive:
// creating files and deciphering classrooms are most of an import's time, and the archive can
// only be read on one thread.

#include "base/SyncAhead.h"
#include "scenes/SceneArchiveEntries.h"
#include "scenes/StoreStaging.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace scenes {

class StagedWrites {
public:
    // For `files` files, on up to `threads` threads (0: one per core the process may use);
    // with one, or a handful of files, every write is done in add() itself.
    StagedWrites(int threads, size_t files);
    // Waits for what is queued.
    ~StagedWrites();
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;

    // Writes `bytes`, the whole of `entry`, to `slot`, and reads a classroom file back; the
    // entries are added in archive order. Waits while many bytes are queued. False once any
    // write or read has failed: nothing after it needs reading.
    bool add(const ArchiveEntry& entry, const StoreStaging::FileSlot& slot, QByteArray bytes);

    // Waits for every write; the fault of the earliest entry that failed, or nothing.
    std::optional<QString> finish();

private:
    struct Job {
        size_t order = 0;
        ArchiveEntry entry;
        StoreStaging::FileSlot slot;
        QByteArray bytes;
    };
    void work();
    // Hands what add() gathered to the threads; false once any write or read has failed.
    bool handOver();

    std::mutex mutex;
    std::condition_variable queued, drained;
    std::deque<Job> jobs;
    // Gathered by add() and handed over a few at a time: one wake-up of a thread per small
    // file costs more than writing it.
    std::vector<Job> gathered;
    qsizetype gatheredBytes = 0;
    qsizetype queuedBytes = 0;
    size_t added = 0, maxQueued = 0;
    bool closing = false;
    // The earliest failed entry's order and reason.
    std::optional<std::pair<size_t, QString>> fault;
    std::vector<std::jthread> pool;
    // Started every so many files and bytes, so that the commit's sync waits for little.
    base::SyncAhead syncAhead;
    size_t unsyncedFiles = 0;
    qsizetype unsyncedBytes = 0;
};

} // namespace scenes
