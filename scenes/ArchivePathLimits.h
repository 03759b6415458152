#pragma once

// What the file system under the store takes: a name longer than its folder allows, or a
// path longer than the system takes, fails only at the rename that meets it, when the
// entries before it are already in place; so every target is measured before the first.

#include "scenes/SceneArchiveEntries.h"

#include <QList>
#include <QString>

#include <optional>

namespace scenes {

// The first entry whose path in `store` the file system would refuse, named in the reason.
std::optional<QString> pathLimitFault(const QList<ArchiveEntry>& entries, const QString& store);

} // namespace scenes
