#pragma once

// What makes an import all or nothing across a killed process: the list of renames it is
// about to make, kept in the store folder until the last one is done, so that whoever reads
// the store next finishes them; and the removal of the hidden files an import left behind.

#include <QList>
#include <QString>

#include <optional>

namespace scenes {

// Every hidden file and folder an import makes begins with this ("…-XXXXXX" folders in the
// documents folder from earlier versions, "….XXXXXXXXXXXX" beside the targets now). The dot
// inside keeps the scan from reading one as a centre.
QString stagingName();
bool isStagingName(const QString& name);

// The folder part of a store-relative path; empty at the store's top.
QString parentOf(const QString& relativePath);

// One planned rename, both paths relative to the store folder.
struct Replacement {
    QString staged;
    QString target;
};

// Written and synced before the first rename; removed after the last.
std::optional<QString> writeJournal(const QString& store, const QList<Replacement>& replacements);
std::optional<QString> removeJournal(const QString& store);

// Whether the store folder holds an import's journal: renames that are still to be done.
bool journalPresent(const QString& documents);

// Finishes the renames of an import that was stopped half-way (every staged file was
// complete before its journal was written); gives the reason when one cannot be done. Opens
// no folder when there is no journal.
std::optional<QString> finishStoppedImport(const QString& documents);

// finishStoppedImport, then removes every hidden file and folder an import left in the
// documents folder, the store folder and the centre folders. Run before the whole store is
// read or written.
std::optional<QString> recoverStore(const QString& documents);

} // namespace scenes
