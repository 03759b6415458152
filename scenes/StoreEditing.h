#pragma once

// The changes the window (and the command-line tool) make to the scene store: each changes
// the catalogue first, then the disk, and puts the catalogue back when the disk did not take
// the change, so the catalogue never holds what is not stored.

#include "scenes/ManualPreset.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreResult.h"

#include <QString>

namespace scenes {

// A scene name is any text but the empty one.
bool isSceneName(const QString& name);
// A centre or classroom name becomes one folder or file name and must read back unchanged:
// not empty, and no "/" (another folder), "." (the scan splits names there) or NUL.
bool isFolderName(const QString& name);

// Store paths, relative to the documents folder. The ungrouped centre has no folder: its
// classroom files lie in the store folder itself.
QString centreFolderPath(const QString& centre);
QString classroomFilePath(const QString& centre, const QString& classroom);

StoreResult addCentre(SceneCatalogue& catalogue, const QString& centre);
StoreResult removeCentre(SceneCatalogue& catalogue, const QString& centre);
StoreResult addClassroom(SceneCatalogue& catalogue, const QString& centre,
                         const QString& classroom);
StoreResult removeClassroom(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom);
// Appends the scene and rewrites the classroom's file with its whole list.
StoreResult addScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                     const ManualPreset& scene);
// Removes the scene at `position` of the classroom's list and rewrites the file.
StoreResult removeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position);

// Whether the classroom's scenes on disk, read as a fresh scan would read them, differ from
// the catalogue's (the command-line tool, an import or a second window wrote them meanwhile).
// When they do, the catalogue takes the disk's scenes, or loses the classroom when the disk
// no longer has it, so that a rewrite from a stale list never drops a stored scene. A store
// folder that cannot be listed counts as unchanged: the write then reports its own failure.
bool reloadIfChangedOutside(SceneCatalogue& catalogue, const QString& centre,
                            const QString& classroom);

} // namespace scenes
