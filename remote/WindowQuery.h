#pragma once

// norq-camctl's end of the control channel, on the system's local sockets rather than Qt
// Network's, so that a command of the tool starts without loading a network library. One
// connection per request; serve keeps one connection open (WindowLink.h).

#include <QJsonObject>

#include <optional>

namespace remote {

// The window's answer; nothing when no window took the
// connection within kConnectMs (the caller then does the work itself); a refusal when the
// socket may not be the window's, when a window owns the camera but cannot be asked, or when
// the window took the request but gave no answer within kAnswerMs.
std::optional<QJsonObject> queryWindow(const QJsonObject& request);

} // namespace remote
