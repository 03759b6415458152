#pragma once

// Reading many classroom files on several threads and handing each over in the order asked
// for, as soon as it and every file before it are read, so a caller can print or keep them
// in order while only a few files' scenes are held at a time.

#include "scenes/ManualPreset.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace scenes {

// One file's scenes and the lines its reading printed (kept back, for the caller to print
// in the order it owes them).
struct ClassroomRead {
    QList<ManualPreset> scenes;
    QStringList lines;
};

// Below this many files one thread reads them all: starting threads would cost more.
inline constexpr int kSerialScanFiles = 8;

// Reads `files` (native paths) on up to `threads` threads (0: one per core the process may
// use) and calls `take` on the calling thread with each file's index and read, in index
// order. The readers stay at most a few files per thread ahead of `take`.
void readClassroomFiles(const std::vector<const QByteArray*>& files, int threads,
                        const std::function<void(size_t index, ClassroomRead& read)>& take);

} // namespace scenes
