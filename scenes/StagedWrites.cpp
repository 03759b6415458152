#include "scenes/StagedWrites.h"

#include "scenes/SceneFileWrite.h"

#include "base/SystemErrorText.h"
#include "base/UsableCores.h"
#include "scenes/ClassroomReads.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

// Enough to keep every thread busy between two slow entries; an entry is at most the entry
// cap, and the first one queued is always taken.
constexpr qsizetype kMaxQueuedBytes = qsizetype(32) << 20;
constexpr size_t kQueuedPerThread = 16;
constexpr size_t kGatheredJobs = 16;
constexpr qsizetype kGatheredBytes = qsizetype(256) << 10;
// How much is written between two early starts of the disk's writeback: often enough that
// the final sync waits for little, seldom enough that the syncs stay a few.
constexpr size_t kSyncAheadFiles = 500;
constexpr qsizetype kSyncAheadBytes = qsizetype(8) << 20;

// The system's own calls, so that a full disk or a size limit shows at the write that meets
// it, under the system's own name for the cause.
std::optional<QString> writeFile(const ArchiveEntry& entry, const StoreStaging::FileSlot& slot,
                                 const QByteArray& bytes) {
    const auto systemFault = [&] {
        return SceneArchive::tr("no se puede escribir la entrada %1 en el disco: %2")
            .arg(quoted(entry.name), base::systemErrorText(errno));
    };
    const int fd = ::open(QFile::encodeName(slot.path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return systemFault();
    const std::unique_ptr<int, void (*)(int*)> closing(new int(fd), [](int* open) {
        ::close(*open);
        delete open;
    });
    // The file it replaces may be private (0600); an import must not open it to others.
    if (slot.mode && ::fchmod(fd, *slot.mode) != 0)
        return systemFault();
    if (!writeAll(fd, bytes))
        return systemFault();
    return std::nullopt;
}

// A classroom file the scan could not read would replace a readable one with no scenes;
// it is read here as the scan would, before anything is replaced.
std::optional<QString> unreadableEntry(const ArchiveEntry& entry, const QByteArray& bytes) {
    QString error;
    if (!isClassroomFile(entry.path) || decodeSceneFile(bytes, error))
        return std::nullopt;
    return SceneArchive::tr("la entrada %1 no es un fichero de escenas legible (%2)")
        .arg(quoted(entry.name), error);
}

std::optional<QString> stage(const ArchiveEntry& entry, const StoreStaging::FileSlot& slot,
                             const QByteArray& bytes) {
    if (auto fault = writeFile(entry, slot, bytes))
        return fault;
    return unreadableEntry(entry, bytes);
}

} // namespace

StagedWrites::StagedWrites(int threads, size_t files) {
    if (threads <= 0)
        threads = base::usableCores();
    if (threads == 1 || files <= size_t(kSerialScanFiles))
        return;
    maxQueued = size_t(threads) * kQueuedPerThread;
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([this] { work(); });
}

StagedWrites::~StagedWrites() {
    finish();
}

void StagedWrites::work() {
    std::unique_lock lock(mutex);
    for (;;) {
        queued.wait(lock, [&] { return closing || !jobs.empty(); });
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // An entry after the earliest failure cannot change which one is reported.
        const bool needed = !fault || job.order < fault->first;
        lock.unlock();
        std::optional<QString> failure;
        if (needed)
            failure = stage(job.entry, job.slot, job.bytes);
        lock.lock();
        queuedBytes -= job.bytes.size();
        if (failure && (!fault || job.order < fault->first))
            fault.emplace(job.order, *failure);
        drained.notify_one();
    }
}

bool StagedWrites::add(const ArchiveEntry& entry, const StoreStaging::FileSlot& slot,
                       QByteArray bytes) {
    const size_t order = added++;
    ++unsyncedFiles;
    unsyncedBytes += bytes.size();
    if (unsyncedFiles >= kSyncAheadFiles || unsyncedBytes >= kSyncAheadBytes) {
        syncAhead.request(slot.path.section(u'/', 0, -2));
        unsyncedFiles = 0;
        unsyncedBytes = 0;
    }
    if (pool.empty()) {
        if (fault)
            return false;
        if (auto failure = stage(entry, slot, bytes))
            fault.emplace(order, *failure);
        return !fault;
    }
    gatheredBytes += bytes.size();
    gathered.push_back({order, entry, slot, std::move(bytes)});
    if (gathered.size() < kGatheredJobs && gatheredBytes < kGatheredBytes)
        return true;
    return handOver();
}

bool StagedWrites::handOver() {
    if (gathered.empty())
        return true;
    {
        std::unique_lock lock(mutex);
        drained.wait(lock, [&] {
            return fault || jobs.empty() ||
                   (jobs.size() + gathered.size() <= maxQueued &&
                    queuedBytes + gatheredBytes <= kMaxQueuedBytes);
        });
        if (fault)
            return false;
        queuedBytes += gatheredBytes;
        for (Job& job : gathered)
            jobs.push_back(std::move(job));
    }
    gathered.clear();
    gatheredBytes = 0;
    queued.notify_all();
    return true;
}

std::optional<QString> StagedWrites::finish() {
    handOver();
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    queued.notify_all();
    pool.clear(); // joins
    return fault ? std::optional(fault->second) : std::nullopt;
}

} // namespace scenes
