#pragma once

// norq-camctl serve: the HTTP API for room panels (docs/http-api.md).

#include "cli/CommandLine.h"
#include "remote/PanelServer.h"

namespace cli {

// Every request to the API goes through the window when it runs, else to the store and the
// camera directly; the window's selection, classroom and lock need the window.
int serve(const CommandLine& line);

} // namespace cli
