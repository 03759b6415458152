#pragma once

// Where the tool's own parts lie: each is built at the same place relative to the tool as it
// is installed (cli/CMakeLists.txt), so one rule finds it in the build tree and installed.

#include <string>

namespace cli {

// `fromTool` (a path relative to the running program's folder) as a path to open or run.
std::string besideTool(const char* fromTool);

} // namespace cli
