#pragma once

// The commands that read the scene store: scenes, recall.

#include "cli/CommandLine.h"

namespace cli {

int listScenes(const CommandLine& line);
int recallScene(const CommandLine& line);

} // namespace cli
