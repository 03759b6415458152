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

} // namespace scenes
