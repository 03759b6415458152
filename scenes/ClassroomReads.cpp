#include "scenes/ClassroomReads.h"

#include "base/ConsoleLine.h"
#include "base/UsableCores.h"
#include "scenes/SceneFile.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace scenes {
namespace {

// How far each reader may run ahead of the taker: enough to ride out a slow file, small
// enough that a store of any size holds a few dozen files' scenes at most.
constexpr size_t kAheadPerReader = 8;

ClassroomRead readOne(const QByteArray& file) {
    base::ThreadLineCapture capture;
    ClassroomRead read;
    read.scenes = readClassroomFile(file);
    read.lines = std::move(capture.lines);
    return read;
}

} // namespace

void readClassroomFiles(const std::vector<const QByteArray*>& files, int threads,
                        const std::function<void(size_t index, ClassroomRead& read)>& take) {
    const size_t count = files.size();
    if (threads <= 0)
        threads = base::usableCores();
    const size_t readers = count <= size_t(kSerialScanFiles) ? 1 : std::min(size_t(threads), count);
    if (readers == 1) {
        for (size_t i = 0; i < count; ++i) {
            ClassroomRead read = readOne(*files[i]);
            take(i, read);
        }
        return;
    }

    // A ring of slots: file i goes to slot i % ahead, which the taker empties in order.
    const size_t ahead = readers * kAheadPerReader;
    std::vector<std::optional<ClassroomRead>> ring(ahead);
    std::mutex mutex;
    std::condition_variable slotFreed, slotFilled;
    size_t next = 0, taken = 0;
    // One waker per event: a filled slot can only be what the taker waits for, a freed slot
    // lets one reader on; only the end of the files concerns every reader.
    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            slotFreed.wait(lock, [&] { return next >= count || next < taken + ahead; });
            if (next >= count)
                return;
            const size_t i = next++;
            if (next == count)
                slotFreed.notify_all();
            lock.unlock();
            ClassroomRead read = readOne(*files[i]);
            lock.lock();
            ring[i % ahead] = std::move(read);
            if (i == taken)
                slotFilled.notify_one();
        }
    };
    std::vector<std::jthread> pool;
    for (size_t i = 0; i < readers; ++i)
        pool.emplace_back(work);
    for (size_t i = 0; i < count; ++i) {
        std::unique_lock lock(mutex);
        slotFilled.wait(lock, [&] { return ring[i % ahead].has_value(); });
        ClassroomRead read = std::move(*ring[i % ahead]);
        ring[i % ahead].reset();
        taken = i + 1;
        lock.unlock();
        slotFreed.notify_one();
        take(i, read);
    }
}

} // namespace scenes
