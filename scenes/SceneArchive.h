#pragma once

// The whole scene store as one ".prs" file: a standard zip archive of the store folder,
// written and read in-process with libzip. Both directions take the documents folder and
// work on its store folder; neither prints or shows anything, the callers do.

#include <QString>

#include <cstdint>

namespace scenes {

// An archive to import may unpack to no more than this in all: a real store is a few
// hundred KiB, so anything near it is a zip bomb, not scenes.
inline constexpr int64_t kMaxImportBytes = int64_t(256) * 1024 * 1024;
// No entry may expand beyond this many times its compressed size (scene files barely
// compress at all)...
inline constexpr int64_t kMaxExpansionRatio = 100;
// ...unless it is this small, where the ratio says nothing.
inline constexpr int64_t kRatioFreeBytes = 1024 * 1024;

struct ArchiveResult {
    bool ok = false;
    // Why it failed, in the users' language, naming the entry or file at fault.
    QString reason;
    // Files packed (export) or placed in the store (import).
    int files = 0;
    // Import only: files went into the store (always so after a success, and possibly
    // when it failed half-way), so the catalogue must read the store again.
    bool storeChanged = false;
};

// Packs the store folder ("Presets/" and everything beneath, paths relative to the
// documents folder) into a zip at `archivePath`. The file appears there only once
// complete; an older file at that path stays untouched when the export fails.
ArchiveResult exportStore(const QString& documents, const QString& archivePath);

// Unpacks the archive into the store folder, replacing files of the same name and creating
// missing folders. An archive whose entries all lie under "Presets/" (what the export
// writes) loses that first component; any other is unpacked as it stands. A name lands on
// the store's folder or file that is the same name with its accents composed otherwise,
// and is written composed (NFC) where the store has none. Every entry is
// checked before anything is written, and everything is extracted into a temporary folder
// in the documents folder before the first file is moved into the store.
ArchiveResult importStore(const QString& archivePath, const QString& documents);

} // namespace scenes
