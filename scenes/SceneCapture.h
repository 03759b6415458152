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
// A new scene read through `camera`: one of another camera than the default records that
// camera (serial number and port path); one of the default camera leaves both empty, as
// every scene stored before cameras were told apart.
ManualPreset sceneAt(const QString& name, const ScenePosition& position,
                     const bridge::CameraSession& camera);
// The same with the camera to record already known (empty: none, the default camera).
ManualPreset sceneAt(const QString& name, const ScenePosition& position,
                     const CameraChoice& camera);
// What a scene read through `camera` records: the camera it went to unless that is the
// default one.
CameraChoice recordedCamera(const bridge::CameraSession& camera);

// The camera a scene belongs to; empty: the camera in use.
CameraChoice cameraOfScene(const ManualPreset& scene);

// Drives `camera` to a stored scene: one that records its camera goes to that camera or
// nowhere, one that records none to the camera in use. What a recall by names does once the
// scene is found, for the tool and for serve alike.
CameraOutcome recallStoredScene(bridge::CameraSession& camera, const ManualPreset& scene);

// Stores `read` in the classroom's scene at `position`, which keeps its name and its place
// and now records `camera`, the one the position was read from; the file is rewritten whole.
scenes::StoreResult updateToPosition(SceneCatalogue& catalogue, const QString& centre,
                                     const QString& classroom, qsizetype position,
                                     const ScenePosition& read, const CameraChoice& camera);
