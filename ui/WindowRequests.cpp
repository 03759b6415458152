/*
 * Turns JSON requests into calls on the window's ContentView, and their results back into JSON
 * answers. answerWindowRequest picks a helper by the "request" member; the helper checks the
 * members it needs and answers a bad request itself, before anything is asked of the window.
 * Camera and store work goes through view.remote() with a callback that may run later, and for
 * most requests outcome() words what it reports. "lock" and "window" are answered directly.
 * windowSelection supplies the state that successful answers carry, except for "position", which
 * returns coordinates.
 */
#include "ui/WindowRequests.h"

#include "remote/ControlChannel.h"
#include "ui/ContentView.h"

#include <QJsonArray>
#include <QJsonValue>

#include <optional>

namespace {

using remote::Refusal;

QJsonObject badRequest(const QString& why) {
    return remote::refusal(Refusal::BadRequest, why);
}

std::optional<QString> text(const QJsonObject& request, const char* member) {
    return remote::textMember(request, member);
}

std::optional<int64_t> whole(const QJsonObject& request, const char* member) {
    return remote::wholeMember(request, member);
}

// Words a result for the sender. The names quoted in refusals are read back from the request, so a
// member that was left out reads as an empty string. On success the answer is the window's state
// at the moment of answering, not at the moment of asking.
QJsonObject outcome(const RemoteRequests::Answer& answer, const QJsonObject& request,
                    const ContentView& view) {
    const QString centre = request.value(QLatin1String("centre")).toString();
    const QString classroom = request.value(QLatin1String("classroom")).toString();
    const QString scene = request.value(QLatin1String("scene")).toString();
    switch (answer.outcome) {
    case RemoteRequests::Outcome::Done:
        return remote::okAnswer(windowSelection(view));
    case RemoteRequests::Outcome::NoCentre:
        return remote::refusal(Refusal::NotFound, QStringLiteral("no centre \"%1\"").arg(centre));
    case RemoteRequests::Outcome::NoClassroom:
        return remote::refusal(
            Refusal::NotFound,
            QStringLiteral("no classroom \"%1\" in centre \"%2\"").arg(classroom, centre));
    case RemoteRequests::Outcome::NoScene:
        // A recall by index carries no scene name to quote, so the refusal gives the index
        // instead.
        if (request.contains(QLatin1String("index")))
            return remote::refusal(Refusal::NotFound,
                                   QStringLiteral("no scene at index %1 in the window's classroom")
                                       .arg(request.value(QLatin1String("index")).toInteger()));
        return remote::refusal(
            Refusal::NotFound,
            QStringLiteral("no scene \"%1\" in classroom \"%2\" of centre \"%3\"")
                .arg(scene, classroom, centre));
    case RemoteRequests::Outcome::Locked:
        return remote::refusal(Refusal::Locked,
                               QStringLiteral("the camera is locked in the window"));
    case RemoteRequests::Outcome::NoCamera:
        return remote::cameraRefusal(answer.failure);
    case RemoteRequests::Outcome::NotOffered:
        return remote::refusal(
            Refusal::CameraRefused,
            QStringLiteral("the camera does not offer %1, which continuous moves need")
                .arg(answer.reason));
    case RemoteRequests::Outcome::Busy:
        return remote::refusal(Refusal::Busy, QStringLiteral("a move held in the window runs"));
    case RemoteRequests::Outcome::NotSaved:
        break;
    }
    // Shared end for NotSaved. The switch has no default, so compilers that warn about unhandled
    // enumerators can point out a newly added outcome; until it gets a case, it would be reported
    // as not saved.
    return remote::refusal(Refusal::NotSaved,
                           QStringLiteral("the scene could not be saved: %1").arg(answer.reason));
}

const QString kCameraText =
    QStringLiteral("\"camera\" must be a camera's serial number or USB port path");

// The optional "camera" member: empty when absent, nothing when it is not a text.
std::optional<QString> cameraOf(const QJsonObject& request) {
    if (!request.contains(QLatin1String("camera")))
        return QString();
    return text(request, "camera");
}

// The outcome of `request` told to `reply` in the answer's words.
RemoteRequests::Reply answering(ContentView& view, const QJsonObject& request,
                                const WindowReply& reply) {
    // The request and the reply are copied because the answer may come after the caller's objects
    // are gone. The view is held by reference and has to outlive the pending answer.
    return [&view, request, reply](const RemoteRequests::Answer& answer) {
        reply(outcome(answer, request, view));
    };
}

// Serves both "recall" and "select". The flag decides whether the scene is required here and is
// passed on to selectNamed.
void named(ContentView& view, const QJsonObject& request, bool recall, const WindowReply& reply) {
    const auto centre = text(request, "centre");
    const auto classroom = text(request, "classroom");
    const QJsonValue sceneValue = request.value(QLatin1String("scene"));
    // Undefined means the member is absent. A select without "scene" passes, but one with "scene":
    // null is refused, since null is present and not a string. A recall always needs the scene.
    const bool sceneOptional = !recall && sceneValue.isUndefined();
    if (!centre || !classroom || (!sceneOptional && !sceneValue.isString()))
        return reply(
            badRequest(QStringLiteral("\"centre\", \"classroom\" and \"scene\" must be texts")));
    // When the scene was left out, toString() gives an empty string, which is how selectNamed gets
    // a select without a scene.
    view.remote().selectNamed(*centre, *classroom, sceneValue.toString(), recall,
                              answering(view, request, reply));
}

// The presence of "index" decides the form: a request with both an index and names goes by the
// index, and a malformed index is refused rather than falling back to the names.
void recall(ContentView& view, const QJsonObject& request, const WindowReply& reply) {
    if (!request.contains(QLatin1String("index")))
        return named(view, request, true, reply);
    const auto index = whole(request, "index");
    if (!index)
        return reply(badRequest(QStringLiteral("\"index\" must be a whole number")));
    view.remote().recallIndex(*index, answering(view, request, reply));
}

// Checks the axis, then the steps, then the camera, and replies with the first problem found. The
// sign and size of the steps are not limited here; they reach moveBy as sent.
void move(ContentView& view, const QJsonObject& request, const WindowReply& reply) {
    const auto axis = text(request, "axis");
    const auto steps = whole(request, "steps");
    if (!axis || (*axis != QLatin1String("pan") && *axis != QLatin1String("tilt") &&
                  *axis != QLatin1String("zoom")))
        return reply(badRequest(QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\"")));
    if (!steps)
        return reply(badRequest(QStringLiteral("\"steps\" must be a whole number")));
    const auto camera = cameraOf(request);
    if (!camera)
        return reply(badRequest(kCameraText));
    view.remote().moveBy(*axis, *steps, answering(view, request, reply), *camera);
}

// {"axis", "speed"}: a continuous move, kept alive by the same request again.
void continuous(ContentView& view, const QJsonObject& request, const WindowReply& reply) {
    const auto axis = text(request, "axis");
    const QJsonValue speed = request.value(QLatin1String("speed"));
    if (!axis || (*axis != QLatin1String("pan") && *axis != QLatin1String("tilt") &&
                  *axis != QLatin1String("zoom")))
        return reply(badRequest(QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\"")));
    if (!speed.isDouble() || speed.toDouble() < -1 || speed.toDouble() > 1)
        return reply(badRequest(QStringLiteral("\"speed\" must be a number from -1 to 1")));
    view.remote().moveContinuously(*axis, speed.toDouble(), answering(view, request, reply));
}

void position(ContentView& view, const QJsonObject& request, const WindowReply& reply) {
    const auto camera = cameraOf(request);
    if (!camera)
        return reply(badRequest(kCameraText));
    // Bypasses outcome(), since this callback gets a camera result and not a
    // RemoteRequests::Answer. A failed read becomes a camera refusal; a good one answers with the
    // three coordinates alone.
    view.remote().readPosition(
        [reply](const CameraResult<ScenePosition>& read) {
            if (!read)
                return reply(remote::cameraRefusal(read.failure()));
            reply(remote::okAnswer({{"pan", qint64(read->pan)},
                                    {"tilt", qint64(read->tilt)},
                                    {"zoom", qint64(read->zoom)}}));
        },
        *camera);
}

// Serves "save" and "update", told apart for storeNamed by the flag. An empty scene name is
// refused here, while an empty centre or classroom passes this check and is left to storeNamed.
void save(ContentView& view, const QJsonObject& request, bool update, const WindowReply& reply) {
    const auto centre = text(request, "centre");
    const auto classroom = text(request, "classroom");
    const auto scene = text(request, "scene");
    if (!centre || !classroom || !scene || scene->isEmpty())
        return reply(badRequest(QStringLiteral("\"centre\", \"classroom\" and \"scene\" must be "
                                               "texts, the scene's not empty")));
    view.remote().storeNamed(*centre, *classroom, *scene, update, answering(view, request, reply));
}

QJsonObject lock(ContentView& view, const QJsonObject& request) {
    const QJsonValue locked = request.value(QLatin1String("locked"));
    // Strict about the type: 1 or "true" is refused instead of being converted, so a malformed
    // request leaves the lock as it was.
    if (!locked.isBool())
        return badRequest(QStringLiteral("\"locked\" must be true or false"));
    // Set before the selection is read, so the "locked" and "status" members of the answer are
    // read after the change.
    view.camera().setLocked(locked.toBool());
    return remote::okAnswer(windowSelection(view));
}

// These strings are part of the answer's format, so changing one changes what the receiver of the
// answer has to match. None leaves the switch and shares the final return with any value that has
// no case.
const char* statusKindName(CameraControl::StatusKind kind) {
    switch (kind) {
    case CameraControl::StatusKind::Missing:
        return "missing";
    case CameraControl::StatusKind::Locked:
        return "locked";
    case CameraControl::StatusKind::AtScene:
        return "atScene";
    case CameraControl::StatusKind::Moved:
        return "moved";
    case CameraControl::StatusKind::SceneCameraAbsent:
        return "sceneCameraAbsent";
    case CameraControl::StatusKind::Moving:
        return "moving";
    case CameraControl::StatusKind::None:
        break;
    }
    return "none";
}

} // namespace

QJsonObject windowSelection(const ContentView& view) {
    const QStringList& centres = view.selection().centreNames();
    const QStringList& classrooms = view.selection().classroomNames();
    const QStringList& scenes = view.selection().sceneNames();
    // The index is checked against the list because operator[] below requires a valid one; -1 or
    // an index past the end counts as nothing selected.
    const bool hasClassroom = !view.selection().ListaSubgrupoDisabled() &&
                              view.selection().selectedSubgrupo() >= 0 &&
                              view.selection().selectedSubgrupo() < classrooms.size();
    // Builds on hasClassroom, so a scene is never reported without its classroom. With 4 scenes,
    // indexes 0 to 3 count as selected and 4 gives null.
    const bool hasScene = hasClassroom && !view.selection().ListaEscenasDisabled() &&
                          view.selection().selectedEscena() >= 0 &&
                          view.selection().selectedEscena() < scenes.size();
    // The centre goes through value(), so an index out of range gives an empty string here, where
    // the classroom and scene give null. The list of scenes depends on the classroom alone and is
    // filled even when no scene is selected.
    return {{"centre", centres.value(view.selection().selectedGrupo())},
            {"classroom", hasClassroom ? QJsonValue(classrooms[view.selection().selectedSubgrupo()])
                                       : QJsonValue::Null},
            {"scene",
             hasScene ? QJsonValue(scenes[view.selection().selectedEscena()]) : QJsonValue::Null},
            {"index",
             hasScene ? QJsonValue(qint64(view.selection().selectedEscena())) : QJsonValue::Null},
            {"scenes", hasClassroom ? QJsonArray::fromStringList(scenes) : QJsonArray()},
            {"locked", view.camera().locked()},
            {"status", QJsonObject{{"kind", statusKindName(view.camera().statusKind())},
                                   {"text", view.camera().statusText()},
                                   {"scene", view.camera().statusScene()}}},
            {"moving", view.camera().cameraBusy()}};
}

// Each branch returns, so a request reaches one helper at most. A "request" member that is missing
// or not a string reads as an empty name, matches no branch and ends as an unknown request.
void answerWindowRequest(ContentView& view, const QJsonObject& request, WindowReply reply) {
    const QString name = request.value(QLatin1String("request")).toString();
    if (name == QLatin1String("recall"))
        return recall(view, request, reply);
    if (name == QLatin1String("select"))
        return named(view, request, false, reply);
    if (name == QLatin1String("move"))
        return move(view, request, reply);
    if (name == QLatin1String("continuous"))
        return continuous(view, request, reply);
    if (name == QLatin1String("stop"))
        return view.remote().stop(answering(view, request, reply));
    if (name == QLatin1String("position"))
        return position(view, request, reply);
    // One helper for both names; the comparison passes true for "update" and false for "save".
    if (name == QLatin1String("save") || name == QLatin1String("update"))
        return save(view, request, name == QLatin1String("update"), reply);
    if (name == QLatin1String("lock"))
        return reply(lock(view, request));
    if (name == QLatin1String("window"))
        return reply(remote::okAnswer(windowSelection(view)));
    reply(badRequest(QStringLiteral("unknown request \"%1\"").arg(name)));
}
