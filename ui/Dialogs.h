#pragma once

// The modal questions of the editing actions, and the warning they show when the store
// did not take a change, over the toolkit's alert.

#include <QString>

// The text typed when the user left with "OK" (or Return); the empty text otherwise.
QString askStringDialog(const QString& question, const QString& text, const QString& defaultText);

// True exactly when the user left with "Confirmar".
bool askConfirmDialog(const QString& question, const QString& text);

// A warning with one "Aceptar" button.
void showWarning(const QString& message, const QString& informative = {});
// The same for news that is no warning (an import that went well).
void showInformation(const QString& message, const QString& informative = {});

// The camera alert of the teacher's own click or choice that found no camera: the window
// stays open and uses the camera again once it is back.
void CameraErrorDialog();

// The alert of a scene whose own camera (`camera`: its serial number or port) is not
// attached: the recall was refused and no camera moved.
void SceneCameraAbsentDialog(const QString& scene, const QString& camera);
