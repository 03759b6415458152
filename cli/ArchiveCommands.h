#pragma once

// The commands that move the whole scene store as a ".prs" archive: export, import.

#include "cli/CommandLine.h"

namespace cli {

int exportScenes(const CommandLine& line);
int importScenes(const CommandLine& line);

} // namespace cli
