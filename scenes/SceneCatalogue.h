#pragma once

// The scene store on disk and in memory. On disk, under the documents folder: the store
// folder, one folder per centre, one ".presets" file per classroom; classrooms of the
// ungrouped centre lie in the store folder itself. In memory: centre -> classroom -> scenes.

#include "scenes/ManualPreset.h"
#include "scenes/StoreResult.h"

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

// Reads the whole store, creating the store folder when it is missing. Always holds the
// ungrouped centre; every unreadable entry is printed and passed over.
SceneCatalogue obtenerPresets();

namespace scenes {

// obtenerPresets, reading the classroom files on up to `threads` threads (0: one per core).
SceneCatalogue scanStore(int threads);

} // namespace scenes

// Creates the folder and its missing parents unless it can already be listed.
scenes::StoreResult crearDirectorioSiNoExiste(const QString& newPath);

// Removes a file, or a folder with everything in it. Refuses anything that is not strictly
// inside the store folder once the path is cleaned.
scenes::StoreResult eliminarDirectorio(const QString& newPath);
