#pragma once

// What runs `serve`. In norq-camctl-serve, the HTTP server itself (ServeCommand.cpp); in
// norq-camctl, that program run with the same command line (ServeHelper.cpp), so that the
// tool's other commands load no HTTP server, network or TLS library.

#include "cli/CommandLine.h"

namespace cli {

int serve(const CommandLine& line);

} // namespace cli
