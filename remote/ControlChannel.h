#pragma once

// The channel between the window and norq-camctl: a per-user local socket, one JSON object
// per line each way. A request names what to do ("request": "recall", ...); an answer holds
// {"ok": true, ...} or {"error": TEXT, "refusal": KIND}.

#include "camera/CameraResult.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace remote {

// $XDG_RUNTIME_DIR/norq-control, private to the user (0700); /tmp/norq-control-UID when
// the variable is unset.
QString controlFolder();
// The socket inside it.
QString controlSocketPath();

// Why a request was not carried out; the tool's exit status and the HTTP status follow.
enum class Refusal {
    None,
    BadRequest,    // malformed, unknown request, wrong types
    NotFound,      // no such centre, classroom or scene
    Locked,        // the on-air lock is on in the window
    Busy,          // the window runs a dialog
    NotSaved,      // the store did not take the change
    Camera,        // no camera could be reached
    CameraRefused, // the camera is there but did not carry out the request
    NoWindow,      // only the window can answer this, and none runs
    WindowOwns,    // a window owns the camera and cannot be asked
};

QJsonObject okAnswer(QJsonObject fields = {});
QJsonObject refusal(Refusal kind, const QString& message);
// A camera failure in the words and kinds the tool uses without a window.
QJsonObject cameraRefusal(const CameraFailure& failure);
// Refusal::None for an answer that says "ok".
Refusal refusalOf(const QJsonObject& answer);
QString errorOf(const QJsonObject& answer);

// A request's member as a text, or as a whole number no larger than a million either way;
// nothing when it is missing or of another type.
std::optional<QString> textMember(const QJsonObject& request, const char* member);
std::optional<qint64> wholeMember(const QJsonObject& request, const char* member);

// One line: compact JSON and a line break.
QByteArray toLine(const QJsonObject& object);
// Nothing when the line is not one JSON object.
std::optional<QJsonObject> fromLine(const QByteArray& line);

// A line longer than this is refused: no request needs more.
inline constexpr qsizetype kMaxLine = 16 * 1024;

} // namespace remote
