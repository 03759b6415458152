#pragma once

// The scene store's shape on disk and in memory. On disk, under the documents folder: the store
// folder, one folder per centre, one ".presets" file per classroom; classrooms of the
// ungrouped centre lie in the store folder itself. In memory: centre -> classroom -> scenes.

#include "scenes/ManualPreset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

using ClassroomMap = QHash<QString, QList<ManualPreset>>;
using SceneCatalogue = QHash<QString, ClassroomMap>;

// "Presets": the store folder inside the documents folder.
inline const QString PresetsFolder = QStringLiteral("Presets");
// " Sin grupo", with its leading blank: the centre whose classrooms have no folder of their own.
inline const QString UngroupedCentre = QStringLiteral(" Sin grupo");
