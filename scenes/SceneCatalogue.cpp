/*
 * Defines the store's fixed names and its process-wide catalogue and lists, initially empty.
 */
#include "scenes/SceneCatalogue.h"

const QString PresetsFolder = QStringLiteral("Presets");
const QString UngroupedCentre = QStringLiteral(" Sin grupo");

SceneCatalogue Gruposss;
QStringList ListaGrupos;
QStringList ListaSubgrupos;
QStringList ListaEscenas;
