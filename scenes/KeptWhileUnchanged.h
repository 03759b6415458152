#pragma once

// A value read from files, kept while the files' stamps stay what they were when it was read.
// It is kept only when each stamp was the same after the read as before it and settled before
// it (FileStamp.h), so any later change shows at the next look. The caller guards it: one per
// thread, or under a lock.

#include "scenes/FileStamp.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace scenes {

template <typename T> class KeptWhileUnchanged {
public:
    // `key` is what else the value depends on (an environment variable), `files` what it is
    // read from; `read` reads it afresh.
    template <typename Read>
    T get(const QByteArray& key, const std::vector<QByteArray>& files, Read&& read) {
        const timespec before = stampClock();
        const Stamps first = stampsOf(files);
        if (kept && key == keptKey && files == keptFiles && first == keptStamps)
            return *kept;
        T value = read();
        bool settled = true;
        for (const auto& stamp : first)
            settled = settled && stamp && settledBefore(*stamp, before);
        if (settled && stampsOf(files) == first) {
            kept = value;
            keptKey = key;
            keptFiles = files;
            keptStamps = first;
        } else {
            kept.reset();
        }
        return value;
    }

private:
    using Stamps = std::vector<std::optional<FileStamp>>;

    static Stamps stampsOf(const std::vector<QByteArray>& files) {
        Stamps stamps;
        stamps.reserve(files.size());
        for (const QByteArray& file : files)
            stamps.push_back(stampOf(file));
        return stamps;
    }

    std::optional<T> kept;
    QByteArray keptKey;
    std::vector<QByteArray> keptFiles;
    Stamps keptStamps;
};

} // namespace scenes
