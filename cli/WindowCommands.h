#pragma once

// The commands that go through the window when it runs (remote/ControlChannel.h), and the
// two that only a running window can answer: window and select.

#include "cli/CommandLine.h"

#include <QJsonObject>

#include <functional>
#include <optional>

namespace cli {

// Sends `request` to the window: nothing when no window runs (the caller then does the work
// itself); otherwise the exit status, with the window's refusal on stderr or a successful
// answer handed to `printOk`.
std::optional<int> throughWindow(const QJsonObject& request,
                                 const std::function<void(const QJsonObject&)>& printOk = {});

int showWindow(const CommandLine& line);
int selectInWindow(const CommandLine& line);

} // namespace cli
