#pragma once

// Where an imported entry lands when its name is spelt with its accents composed otherwise
// than the store's (zip on macOS writes decomposed names): on the folder or file the store
// already holds under that name, so that a centre or classroom never shows twice.

#include "scenes/SceneArchiveEntries.h"

#include <QList>
#include <QString>

namespace scenes {

// Rewrites each entry's path, component by component, to the name of the existing entry of
// `store` that is the same name in composed (NFC) form, the byte-identical one first; a
// component with no such entry is written in NFC.
void landOnStoreNames(QList<ArchiveEntry>& entries, const QString& store);

} // namespace scenes
