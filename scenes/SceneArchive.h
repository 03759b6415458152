#pragma once

// The whole scene store as one ".prs" file: a standard zip archive of the store folder,
// written and read in-process with libzip. Both directions take the documents folder and
// work on its store folder; neither prints or shows anything, the callers do.

#include "scenes/ArchiveCaps.h"

#include <QString>

namespace scenes {

struct ArchiveResult {
    bool ok = false;
    // Why it failed, in the users' language, naming the entry or file at fault.
    QString reason;
    // Classroom (".presets") files packed (export) or placed in the store (import).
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
// missing folders. Other desktops' metadata (__MACOSX, AppleDouble, .DS_Store, Thumbs.db,
// desktop.ini) is passed over. An archive whose entries all lie under "Presets/" (what the
// export writes) loses that first component; one with none there is unpacked as it stands;
// one with both is refused. A name lands on the store's folder or file that is the same name
// with its accents composed otherwise, and is written composed (NFC) where the store has
// none. Every entry is checked before anything is written; every file is then written
// under a hidden name beside its target, and only then renamed into place under a journal
// that the next reader of the store finishes if the process is stopped half-way.
ArchiveResult importStore(const QString& archivePath, const QString& documents);

} // namespace scenes
