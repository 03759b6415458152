#pragma once

// The entry list of an archive to import, checked whole before anything is written: where
// each entry would land in the store, and the first entry that makes the archive unsafe.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <zip.h>

namespace scenes {

struct ArchiveEntry {
    zip_uint64_t index = 0;
    QString name; // as stored, for messages
    // Relative to the store folder, "/"-separated, without empty or "." components; empty
    // for the store folder itself.
    QString path;
    bool folder = false;
    zip_uint64_t size = 0; // declared uncompressed size
};

// Every entry, with "Presets/" taken off the front when all of them lie beneath it; or
// nothing, with the reason the archive is refused as a whole.
std::optional<QList<ArchiveEntry>> checkedEntries(zip_t* archive, QString& reason);

} // namespace scenes
