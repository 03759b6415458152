#pragma once

// The commands on the scene store: scenes, recall, save.

#include "cli/CommandLine.h"

#include <QString>

namespace cli {

// A name as a field of the tab-separated rows: tab, newline, carriage return and backslash
// written \\t, \\n, \\r, \\\\.
QString escapedField(const QString& name);

int listScenes(const CommandLine& line);
int recallScene(const CommandLine& line);
// Stores the camera's position as a new scene, as the window's scene "Añadir" does.
int saveScene(const CommandLine& line);

} // namespace cli
