#pragma once

// One classroom's scene file: its scene list as JSON, in base64, shifted, enciphered and in
// base64 again, on one ASCII line. Paths are relative to the user's documents folder.

#include "scenes/ManualPreset.h"
#include "scenes/StoreResult.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Replaces the file atomically; the folder must exist. Failures are printed and returned,
// never thrown: the previous file then stays as it was.
scenes::StoreResult PresetToFile(const QString& Path, const QList<ManualPreset>& arrayPresets);

// The file's scenes in file order; an empty list, after a printed line, when the file cannot
// be read or decoded.
QList<ManualPreset> FileToPreset(const QString& Path);

namespace scenes {

// Far above any real classroom (50 scenes take about 20 KB): a bigger file, or a link to a
// device that never ends, is refused with a line instead of read into memory.
inline constexpr qint64 kMaxSceneFileBytes = qint64(64) << 20;

// FileToPreset for a file named by its native (on-disk) path, whatever the name's encoding.
// Only regular files are read.
QList<ManualPreset> readClassroomFile(const QByteArray& nativePath);

// The file text for a JSON scene list; nothing when the cipher fails.
std::optional<QString> encipherSceneJson(const QByteArray& json, QString& error);

// The scenes of a file's bytes, tolerant of what hand-edited or other writers' files contain:
// characters outside base64, a JSON null where a text belongs, anything after the array.
std::optional<QList<ManualPreset>> decodeSceneFile(const QByteArray& fileBytes, QString& error);

} // namespace scenes
