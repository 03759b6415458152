#pragma once

// Stores where the camera points now as a new scene at the end of a classroom: the scene
// row's "Añadir" and the command-line tool's "save" both come through here.

#include "scenes/ManualPreset.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreResult.h"

#include <QString>

namespace bridge {
class CameraSession;
}

// A new scene named `name` at the camera's position: pan and tilt, then zoom, read in one
// action; a camera that cannot be reached goes through the camera error alert.
ManualPreset capturedScene(bridge::CameraSession& camera, const QString& name);

// Reads pan and tilt, then zoom (a camera that cannot be reached ends the process through
// the camera error alert, before anything is added), then appends the scene and rewrites
// the classroom's file; on a failed write the catalogue is as it was. Without a session the
// camera is found afresh for each read.
scenes::StoreResult storeCurrentPosition(bridge::CameraSession& camera, SceneCatalogue& catalogue,
                                         const QString& centre, const QString& classroom,
                                         const QString& name);
scenes::StoreResult storeCurrentPosition(SceneCatalogue& catalogue, const QString& centre,
                                         const QString& classroom, const QString& name);

// Reads the position as above, then stores it in the classroom's scene at `position`, which
// keeps its name and its place; the file is rewritten whole.
scenes::StoreResult updateToCurrentPosition(bridge::CameraSession& camera,
                                            SceneCatalogue& catalogue, const QString& centre,
                                            const QString& classroom, qsizetype position);
scenes::StoreResult updateToCurrentPosition(SceneCatalogue& catalogue, const QString& centre,
                                            const QString& classroom, qsizetype position);
// The same with a position already read (`read`'s pan, tilt and zoom; its name is not used).
scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ManualPreset& read);
