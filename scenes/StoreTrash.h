#pragma once

// Removals that can be undone. What a removal takes from the store is moved whole into a
// folder of its own inside a hidden trash folder in the store, instead of being deleted; a
// classroom file that a removal rewrites leaves its bytes there. The trash's name is one the
// scan, the export and the import pass over, and entries older than 30 days are emptied at
// start-up. Every step holds the store lock.

#include "scenes/StoreResult.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

namespace scenes {

// In the store folder; two dot-separated parts, the last not "presets", so the scan passes
// it over like any foreign file.
inline constexpr char kTrashFolderName[] = ".norq-trash.d";
inline constexpr std::chrono::hours kTrashKeep{24 * 30};

bool isTrashName(const QString& name);

// One removal on its way into the trash. Paths are native and inside the store folder.
class Removal {
public:
    // Makes the removal's own folder in the trash; when that fails, reason() says why and
    // nothing else is done.
    Removal();
    explicit operator bool() const { return !folder.isEmpty(); }
    const QString& reason() const { return why; }

    // Moves the file or folder at `path` into the trash: one rename, nothing copied.
    StoreResult take(const QByteArray& path);
    // Keeps the bytes of the file at `path` (or that there was none) before it is rewritten.
    StoreResult keepBefore(const QByteArray& path);
    // After the rewrite: the file's new bytes, so an undo can tell it was not changed since.
    // Without this (or take), the removal did not happen and its folder goes.
    StoreResult finish();
    void abandon();

private:
    QByteArray folder; // the removal's folder in the trash
    QString why;
    QStringList taken; // store-relative
    QString rewritten; // store-relative, or empty
    bool rewrittenExisted = false;
};

// Whether the trash holds a removal to undo.
bool hasRemovalToUndo();
// Why an undo was refused, for a window to say in its own words: the store-relative path
// ("Norte", "Norte/Aula 1.presets") and what happened to it since the removal.
struct UndoConflict {
    enum class Kind { None, TakenAgain, ChangedSince } kind = Kind::None;
    QString path;
};

// Puts the newest removal back as it was (files byte-identical) and empties its entry. A
// classroom file rewritten since, or a name taken again since, refuses the undo, changes
// nothing and fills `conflict`. `restored` gets the store-relative paths put back.
StoreResult undoLastRemoval(QStringList* restored = nullptr, UndoConflict* conflict = nullptr);
// Empties the trash of removals older than `keep`.
void purgeTrash(std::chrono::hours keep = kTrashKeep);

} // namespace scenes
