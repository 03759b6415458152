#pragma once

// Upkeep of what is stored, beside adding and removing: a scene given a new position, a new
// name or a new place in its classroom, and a classroom or centre renamed. Like the other
// store changes, each changes the catalogue, then the disk, and puts the catalogue back when
// the disk did not take the change.

#include "scenes/ManualPreset.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreResult.h"

#include <QString>

namespace scenes {

// A refusal, as opposed to a failed write: the new name is not a name of its level
// (std::errc::invalid_argument), it is taken (std::errc::file_exists), or there is no such
// scene, classroom or centre (std::errc::no_such_file_or_directory).
bool isRefusal(const StoreResult& result);

// The scene at `position` becomes `scene`, at the same place; the file is rewritten whole.
StoreResult replaceScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                         qsizetype position, const ManualPreset& scene);
StoreResult renameScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position, const QString& newName);
// The scene at `from` moves to `to` (both 0-based); the others keep their order.
StoreResult moveScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                      qsizetype from, qsizetype to);

// One rename of the classroom's file, or of the centre's folder, under the same rules as a
// new name; a name the catalogue or the disk already holds is refused, never overwritten.
// The ungrouped centre has no folder and is never renamed, nor is any centre given its name.
StoreResult renameClassroom(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom, const QString& newName);
StoreResult renameCentre(SceneCatalogue& catalogue, const QString& centre, const QString& newName);

} // namespace scenes
