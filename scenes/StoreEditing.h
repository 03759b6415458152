#pragma once

// The changes the window (and the command-line tool) make to the scene store. Each one holds
// the store lock, rereads what it changes from the disk, applies its one change to that and
// writes it; the catalogue takes what was written, so it never holds what is not stored and
// a scene stored by another program meanwhile is never written over. A change that no longer
// applies (its classroom or scene is gone) writes nothing, and the catalogue takes the disk's
// state with a result marked changedOutside.

#include "scenes/ManualPreset.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreResult.h"

#include <QString>

#include <functional>

namespace scenes {

// A scene name is any text but the empty one and one of blanks only.
bool isSceneName(const QString& name);
// A centre or classroom name becomes one folder or file name and must read back unchanged:
// a scene name, and no "/" (another folder), "." (the scan splits names there) or NUL.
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
// Appends the scene to the classroom's list as the disk holds it and rewrites the file.
StoreResult addScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                     const ManualPreset& scene);
// Removes the scene at `position` of the catalogue's list from the file as the disk holds
// it (where it is now, if scenes were added or removed before it meanwhile).
StoreResult removeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position);

// A change to one scene's list: `at` is where the scene is on disk now. A failed result
// refuses the change and nothing is written.
using SceneChange = std::function<StoreResult(QList<ManualPreset>& scenes, qsizetype at)>;
// The removal's steps for any change to one scene: under the lock, the classroom's list as
// the disk holds it, the catalogue's scene at `position` found in it, `change` applied and
// the list written; the catalogue takes what was written.
StoreResult changeScene(SceneCatalogue& catalogue, const QString& centre, const QString& classroom,
                        qsizetype position, const SceneChange& change);

} // namespace scenes
