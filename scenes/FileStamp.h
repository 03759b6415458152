#pragma once

// What tells a file or folder that changed from one that did not, without reading it: its
// device, inode, size and modification and change times. A change within the same clock tick
// as an earlier look can keep all of them, so a look is trusted to stand for what was read
// only when the last change was well before it (settled): any later change then shows.

#include <QByteArray>

#include <ctime>
#include <optional>

#include <sys/types.h>

namespace scenes {

struct FileStamp {
    bool exists = false; // a missing file is a stamp too: its making shows
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileStamp& other) const;
};

// The clock's time now, to take before reading what a stamp will stand for.
timespec stampClock();

// Nothing when the path cannot be looked at for another reason than not being there.
std::optional<FileStamp> stampOf(const QByteArray& nativePath);

// Whether the last change was long enough before `before` (taken before the read) that no
// change since can keep the stamp: a second, far above any file system's clock tick and a
// little clock difference with a network home's server.
bool settledBefore(const FileStamp& stamp, const timespec& before);

} // namespace scenes
