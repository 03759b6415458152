#pragma once

// The commands that move the whole scene store as a ".prs" archive: export, import. Their
// code and libzip are in a module that norq-camctl loads when one of them runs
// (ArchiveLoader.cpp, ArchiveModule.cpp), so that its other commands start without them.

#include "cli/CommandLine.h"

namespace cli {

int exportScenes(const CommandLine& line);
int importScenes(const CommandLine& line);

} // namespace cli
