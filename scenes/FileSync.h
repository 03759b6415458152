#pragma once

// Waiting for the disk: a file's bytes, or a folder's names, on stable storage before the
// next step relies on them surviving a power cut.

#include <QString>

namespace scenes {

// fsync() of the file or folder at `path`; false (with errno set) when it fails.
bool syncToDisk(const QString& path);

} // namespace scenes
