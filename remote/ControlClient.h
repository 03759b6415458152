#pragma once

// The client's end of the control channel, as the tool (WindowQuery) and serve (WindowLink)
// both speak it: its time limits and the refusals a client gives when the window cannot be
// asked or does not answer. Qt Core only.

#include <QJsonObject>

#include <optional>

namespace remote {

// How long a window has to take the connection before the client works without it.
inline constexpr int kConnectMs = 200;
// How long a window that took the request may take to answer it (a recall moves the camera).
inline constexpr int kAnswerMs = 10000;

// What a client gives when no window takes the connection: nothing (the caller then does the
// work itself), or a refusal when a window owns the camera all the same (started with another
// runtime folder, its socket gone).
std::optional<QJsonObject> noWindowAnswers();
// The refusal when the socket may not be the window's: nothing is sent, and the camera is not
// driven either.
QJsonObject notAsked(const QString& why);
// Why a connected socket's other end is not trusted; nothing when it is this user's.
std::optional<QString> untrustedPeer(int socketDescriptor);
// The refusal when the window took a request and gave no answer, so the camera is not driven
// from two processes.
QJsonObject noAnswer();
// The window's answer line as JSON, or the refusal for one that is not.
QJsonObject answerOf(const QByteArray& line);

} // namespace remote
