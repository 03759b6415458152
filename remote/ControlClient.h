#pragma once

// norq-camctl's end of the control channel.

#include <QJsonObject>

#include <optional>

namespace remote {

// How long a window has to take the connection before the tool works without it.
inline constexpr int kConnectMs = 200;
// How long a window that took the request may take to answer it (a recall moves the camera).
inline constexpr int kAnswerMs = 10000;

// The window's answer, or nothing when no window took the connection in time: the caller then
// does the work itself. A window that took the request but did not answer in time gives a
// refusal, never nothing, so the camera is not driven from two processes.
std::optional<QJsonObject> askWindow(const QJsonObject& request);

// What askWindow gives when no window takes the connection: nothing, or a refusal when a
// window owns the camera all the same (started with another runtime folder, its socket gone).
std::optional<QJsonObject> noWindowAnswers();
// The refusal when the socket may not be the window's: nothing is sent, and the camera is not
// driven either.
QJsonObject notAsked(const QString& why);
// Why a connected socket's other end is not trusted; nothing when it is this user's.
std::optional<QString> untrustedPeer(int socketDescriptor);
// The refusal when the window took a request and gave no answer.
QJsonObject noAnswer();

} // namespace remote
