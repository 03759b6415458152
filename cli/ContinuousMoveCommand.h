#pragma once

// `move AXIS --speed S [--for SECONDS]`: a continuous move that always ends, at its time or
// at SIGINT or SIGTERM, whichever comes first.

#include "cli/CommandLine.h"

namespace cli {

inline constexpr double kDefaultMoveSeconds = 1.0;
inline constexpr double kLongestMoveSeconds = 30.0;

int moveContinuously(const CommandLine& line);

} // namespace cli
