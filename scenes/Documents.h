#pragma once

// Where the scene store lives: every store path is relative to the user's documents folder,
// which is resolved afresh on every operation (Qt's answer is kept while user-dirs.dirs is
// unchanged on disk).

#include <QString>

#include <optional>

namespace scenes {

// The user's XDG documents folder; empty when the platform gives none, or when HOME is unset,
// empty or relative: a store is then never made under "/" or under the working folder.
QString documentsFolder();

// Why documentsFolder() is empty, for the user ("HOME is not set"); nothing when it is not.
std::optional<QString> missingDocumentsFolder();

// documentsFolder() + "/" + relativePath, normalised; empty when there is no documents folder.
QString documentsPath(const QString& relativePath);

// documentsPath() for an operation that writes or removes: prints "Error 348" and gives
// nothing when there is no documents folder.
std::optional<QString> storeTarget(const QString& relativePath);

// The reason a store operation gives its caller when there is no documents folder.
QString noDocumentsFolder();

} // namespace scenes
