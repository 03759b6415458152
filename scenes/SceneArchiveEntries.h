#pragma once

// The entry list of an archive to import, checked whole before anything is written: which
// entries are content (not the metadata other desktops add), where each would land in the
// store, and the first entry that makes the archive unsafe or not a store.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <zip.h>

namespace scenes {

struct ArchiveEntry {
    zip_uint64_t index = 0;
    QString name; // as decoded, for messages
    // Relative to the store folder, "/"-separated, without empty or "." components; empty
    // for the store folder itself.
    QString path;
    bool folder = false;
    zip_uint64_t size = 0; // declared uncompressed size
    zip_uint64_t compressedSize = 0;
};

// Every content entry, with "Presets/" taken off the front when all of them lie beneath it;
// or nothing, with the reason the archive is refused as a whole. `archivePath` is the file
// `archive` was opened from: its directory is read again for what libzip does not tell.
std::optional<QList<ArchiveEntry>> checkedEntries(zip_t* archive, const QString& archivePath,
                                                  QString& reason);

// The import's checks on the names of entries it would write, for the export to apply to what
// it packs (`name` as in the archive, "Presets/" first; folders end in "/"): the first reason
// the import would refuse them, or nothing.
std::optional<QString> storeNamesFault(const QStringList& names);

// Whether the store's scan reads the file at this path as a classroom.
bool isClassroomFile(const QString& path);

} // namespace scenes
