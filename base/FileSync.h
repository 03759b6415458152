#pragma once

// Waiting for the disk: a file's bytes, or a folder's names, on stable storage before the
// next step relies on them surviving a power cut.

#include <QString>
#include <QStringList>

namespace base {

// fsync() of the file or folder at `path`; false (with errno set) when it fails.
bool syncToDisk(const QString& path);

// Everything written on the file systems that hold these folders, each synced once
// (syncfs): for thousands of new files one call instead of thousands of fsyncs, each of
// which waits for the disk. False (with errno set) when one fails.
bool syncFileSystems(const QStringList& folders);

} // namespace base
