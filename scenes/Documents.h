#pragma once

// Where the scene store lives: every store path is relative to the user's documents folder,
// which is resolved afresh on every operation.

#include <QString>

namespace scenes {

// The user's XDG documents folder; empty when the platform gives none.
QString documentsFolder();

// documentsFolder() + "/" + relativePath, normalised; empty when there is no documents folder.
QString documentsPath(const QString& relativePath);

} // namespace scenes
