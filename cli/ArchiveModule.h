#pragma once

// The one entry of the archive commands' module: "export" or "import" run on the command line
// given; the exit status.

#include "cli/CommandLine.h"

inline constexpr const char* kArchiveModuleEntry = "norq_camctl_archive";
using ArchiveModuleEntry = int (*)(const char* command, const cli::CommandLine* line);
