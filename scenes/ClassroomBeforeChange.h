#pragma once

// What a change to a classroom starts from: the scenes its file holds now. A file that is
// there but cannot be read or decoded refuses the change, since writing the new list would
// lose the scenes it holds; only a file that is not there holds none.

#include "scenes/ManualPreset.h"
#include "scenes/StoreResult.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace scenes {

// The file's scenes (none, and `missing` set, when there is no such file); nothing, with
// `refusal` naming the file and why, otherwise. Prints nothing: the refusal is the caller's
// to report.
std::optional<QList<ManualPreset>>
scenesBeforeChange(const QByteArray& nativePath, StoreResult& refusal, bool* missing = nullptr);

// The refusal for a file that cannot be read, `why` as the reading says it.
StoreResult unreadableClassroom(const QByteArray& nativePath, const QString& why, int error);

} // namespace scenes
