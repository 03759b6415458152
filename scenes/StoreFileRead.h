#pragma once

// Reading one file of the store whole, by its native (on-disk) name: only a regular file of
// at most a given size. A FIFO, a device, a socket or a folder is refused without waiting on
// it or reading it, so that a reader never hangs on a FIFO or fills memory from /dev/zero.

#include <QByteArray>
#include <QString>

namespace scenes {

struct StoreFileRead {
    bool ok = false;
    QByteArray bytes;
    QString reason; // empty when ok
    // The cause is the program's own (not a regular file, too large), which names no file:
    // a line about it says which file first.
    bool ownCause = false;
    int error = 0; // the system's errno; 0 when ok or when the cause has none (not a file)
    bool missing() const;
};

StoreFileRead readStoreFile(const QByteArray& nativePath, qint64 maxBytes);

} // namespace scenes
