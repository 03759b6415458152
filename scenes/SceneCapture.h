#pragma once

// Storing where the camera points as a scene: the scene row's "Añadir" and "Actualizar", and
// the tool's save and update, come through here with the position they read from the camera.

#include "bridge/PositionService.h"
#include "scenes/ManualPreset.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreResult.h"

#include <QString>

// A new scene named `name` at `position`.
ManualPreset sceneAt(const QString& name, const ScenePosition& position);

// Stores `read` in the classroom's scene at `position`, which keeps its name and its place;
// the file is rewritten whole.
scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ScenePosition& read);
