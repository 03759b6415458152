#pragma once

// The window's answers to the control channel's requests (remote/ControlChannel.h): each
// becomes the call a picker or a button of the window makes.

#include <QJsonObject>

#include <functional>

class ContentView;

// {"request": "recall", "centre", "classroom", "scene"} or {"request": "recall", "index": N},
// "select" (the same names, the scene may be left out; never moves the camera),
// "move" {"axis": "pan"|"tilt"|"zoom", "steps": N}, "position", "save" and "update"
// {"centre", "classroom", "scene"}, "lock" {"locked": true|false} and "window". Unknown members are
// ignored; a missing one or one of the wrong type is a bad request. The answer goes to `reply`
// once: at once, or when the camera has answered.
using WindowReply = std::function<void(const QJsonObject& answer)>;
void answerWindowRequest(ContentView& view, const QJsonObject& request, WindowReply reply);

// {"centre", "classroom", "scene", "index", "scenes": [...], "locked", "status": {"kind",
// "text", "scene"}, "moving"}; the classroom, scene and index are null when nothing is selected
// at that level. The status is the window's status line: its kind ("none", "missing", "locked",
// "atScene", "moved"), its text in the window's language and the scene it names (empty when
// none), so a panel can say it in another; "moving" while a request is on its way to the camera.
QJsonObject windowSelection(const ContentView& view);
