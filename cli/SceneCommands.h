#pragma once

// The commands on the scene store: scenes, recall, save.

#include "cli/CommandLine.h"

namespace cli {

int listScenes(const CommandLine& line);
int recallScene(const CommandLine& line);
// Stores the camera's position as a new scene, as the window's scene "Añadir" does.
int saveScene(const CommandLine& line);

} // namespace cli
