#pragma once

// When two names are the same name: a name typed in a shell, sent by a panel or read from a
// folder listing may be composed differently ("á" as one character or as two), and is the
// same name when the composed forms (NFC) are equal.

#include "scenes/ManualPreset.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace scenes {

QString composedName(const QString& name);
bool sameName(const QString& a, const QString& b);
// The first entry of `names` that is the same name as `name`, by position.
std::optional<qsizetype> positionOfName(const QStringList& names, const QString& name);
// The first scene of that name, by position, as the scene picker lists them.
std::optional<qsizetype> positionOfScene(const QList<ManualPreset>& scenes, const QString& name);

} // namespace scenes
