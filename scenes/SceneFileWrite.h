#pragma once

// Writing a file of the store whole or not at all: the bytes go to a temporary beside the
// target ("Aula.presets.A1b2C3"), are synced and renamed over it. A temporary is never
// content: the scan, the export and the window pass it over, and the next write into its
// folder removes the ones whose writer is gone.

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace scenes {

// Whether a store entry is a writer's temporary: a classroom file's name (or a kept damaged
// copy's) with a dot and six letters or digits after it.
bool isWriteTemporary(const QString& name);
// Whether a store entry is no part of what is stored: a temporary or the lock file.
bool isStoreHousekeeping(const QString& name);

// Removes the temporaries of the folder that no writer is working on: a writer holds an
// flock on its temporary until the rename, so one nobody holds was left by a writer that
// died; and any older than a minute, whoever made it.
void removeLeftoverTemporaries(const QByteArray& nativeFolder);

enum class ExistingFile { Replace, Keep };

// Writes the file atomically; `mode` for a new file (the umask applies), while a replaced
// file keeps its own. With Keep, an existing name is never replaced where the file system can
// tell. On failure `reason` is the system's description, `error` its errno, the target is as
// it was and no temporary is left.
bool writeFileAtomically(const QByteArray& nativePath, const QByteArray& bytes, mode_t mode,
                         ExistingFile existing, QString& reason, int& error);

// Writes every byte to `fd`, again after an interruption; false with errno set otherwise
// (ENOSPC when the system wrote nothing and said nothing).
bool writeAll(int fd, const QByteArray& bytes);

} // namespace scenes
