#pragma once

// The commands that keep stored scenes up to date: update, rename, reorder.

#include "cli/CommandLine.h"

namespace cli {

// Stores the camera's position in an existing scene, which keeps its name and place.
int updateScene(const CommandLine& line);
// Renames the last level named: a centre, a classroom or a scene.
int renameEntry(const CommandLine& line);
// Moves a scene to a 1-based place in its classroom.
int reorderScene(const CommandLine& line);

} // namespace cli
