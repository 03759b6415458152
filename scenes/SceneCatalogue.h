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
extern const QString PresetsFolder;
// " Sin grupo", with its leading blank: the centre whose classrooms have no folder of their own.
extern const QString UngroupedCentre;

// Process-wide, written and read by the main window on the user-interface thread only.
extern SceneCatalogue Gruposss;
extern QStringList ListaGrupos;
extern QStringList ListaSubgrupos;
extern QStringList ListaEscenas;
