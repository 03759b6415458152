#pragma once

// norq-camctl serve: the HTTP API for room panels (docs/http-api.md).

#include "cli/CommandLine.h"
#include "remote/PanelServer.h"

namespace cli {

// What one request to the API gets: through the window when it runs, else from the store
// and the camera directly; the window's selection, classroom and lock need the window.
remote::PanelReply answerPanel(const remote::PanelCall& call);

int serve(const CommandLine& line);

} // namespace cli
