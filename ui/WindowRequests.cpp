/*
 * Turns a JSON request into a call on the window's state, and the result into a JSON answer.
 * answerWindowRequest picks a handler by the request's name; the handler checks the members it
 * needs before it calls the view. Commands that select, move or store hand the view's result to
 * outcome, which answers with the window's selection or a refusal in words. Reading the position
 * and setting the lock build their answers themselves.
 */
#include "ui/WindowRequests.h"

#include "bridge/PositionService.h"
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

// The names are read from the request only to word a refusal. Success answers with the selection
// as it stands after the command, not with what was asked for.
QJsonObject outcome(ContentView::RemoteOutcome result, const QJsonObject& request,
                    const ContentView& view) {
    const QString centre = request.value(QLatin1String("centre")).toString();
    const QString classroom = request.value(QLatin1String("classroom")).toString();
    const QString scene = request.value(QLatin1String("scene")).toString();
    switch (result) {
    case ContentView::RemoteOutcome::Done:
        return remote::okAnswer(windowSelection(view));
    case ContentView::RemoteOutcome::NoCentre:
        return remote::refusal(Refusal::NotFound, QStringLiteral("no centre \"%1\"").arg(centre));
    case ContentView::RemoteOutcome::NoClassroom:
        return remote::refusal(
            Refusal::NotFound,
            QStringLiteral("no classroom \"%1\" in centre \"%2\"").arg(classroom, centre));
    case ContentView::RemoteOutcome::NoScene:
        // A recall by index has no scene name to quote, so an index of 7 is refused with "no scene
        // at index 7 in the window's classroom".
        if (request.contains(QLatin1String("index")))
            return remote::refusal(Refusal::NotFound,
                                   QStringLiteral("no scene at index %1 in the window's classroom")
                                       .arg(request.value(QLatin1String("index")).toInteger()));
        return remote::refusal(
            Refusal::NotFound,
            QStringLiteral("no scene \"%1\" in classroom \"%2\" of centre \"%3\"")
                .arg(scene, classroom, centre));
    case ContentView::RemoteOutcome::Locked:
        return remote::refusal(Refusal::Locked,
                               QStringLiteral("the camera is locked in the window"));
    case ContentView::RemoteOutcome::NoCamera:
        return remote::refusal(Refusal::Camera, QStringLiteral("the camera could not be reached"));
    // Leaves the switch for the general refusal below; save answers this result itself, because it
    // has a reason to add.
    case ContentView::RemoteOutcome::NotSaved:
        break;
    }
    return remote::refusal(Refusal::NotSaved, QStringLiteral("the scene could not be saved"));
}

// Serves both "recall" and "select", which differ in the flag passed on to the view and in whether
// the scene may be left out.
QJsonObject named(ContentView& view, const QJsonObject& request, bool recall) {
    const auto centre = text(request, "centre");
    const auto classroom = text(request, "classroom");
    const QJsonValue sceneValue = request.value(QLatin1String("scene"));
    // A missing member is undefined, but an explicit null is not: "select" without "scene" passes
    // with an empty name, while "scene": null is refused, as is a "recall" by names without a
    // scene.
    const bool sceneOptional = !recall && sceneValue.isUndefined();
    if (!centre || !classroom || (!sceneOptional && !sceneValue.isString()))
        return badRequest(QStringLiteral("\"centre\", \"classroom\" and \"scene\" must be texts"));
    return outcome(view.selectNamed(*centre, *classroom, sceneValue.toString(), recall), request,
                   view);
}

QJsonObject recall(ContentView& view, const QJsonObject& request) {
    // Presence alone decides. Once "index" is there, names beside it are ignored, and an index of
    // the wrong type is refused instead of falling back to them.
    if (!request.contains(QLatin1String("index")))
        return named(view, request, true);
    const auto index = whole(request, "index");
    if (!index)
        return badRequest(QStringLiteral("\"index\" must be a whole number"));
    return outcome(view.recallIndex(*index), request, view);
}

QJsonObject move(ContentView& view, const QJsonObject& request) {
    const auto axis = text(request, "axis");
    const auto steps = whole(request, "steps");
    // The comparison is exact, so "Pan" is refused and moveBy receives only these three spellings
    // from here. Testing the optional first keeps the later dereferences valid.
    if (!axis || (*axis != QLatin1String("pan") && *axis != QLatin1String("tilt") &&
                  *axis != QLatin1String("zoom")))
        return badRequest(QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\""));
    if (!steps)
        return badRequest(QStringLiteral("\"steps\" must be a whole number"));
    return outcome(view.moveBy(*axis, *steps), request, view);
}

QJsonObject position(ContentView& view) {
    PositionDictionary panTilt;
    PositionDictionary zoom;
    // The missing camera is tested first, so that no call is made then. The lambda fills the
    // dictionaries outside it, and they are read only once call has returned true.
    if (view.cameraMissing() || !view.camera().call([&](bridge::CameraSession& camera) {
            bridge::CameraSession::Action reading(camera);
            panTilt = Norq_GetPanTiltPosition(camera);
            zoom = Norq_GetZoomPosition(camera);
        }))
        return remote::refusal(Refusal::Camera, QStringLiteral("the camera could not be reached"));
    return remote::okAnswer({{"pan", qint64(panTilt["Pan_Value"])},
                             {"tilt", qint64(panTilt["Tilt_Value"])},
                             {"zoom", qint64(zoom["Zoom_Value"])}});
}

QJsonObject save(ContentView& view, const QJsonObject& request, bool update) {
    const auto centre = text(request, "centre");
    const auto classroom = text(request, "classroom");
    const auto scene = text(request, "scene");
    // Only the scene must be non-empty; an empty centre or classroom passes this check and is left
    // to storeNamed to judge.
    if (!centre || !classroom || !scene || scene->isEmpty())
        return badRequest(QStringLiteral("\"centre\", \"classroom\" and \"scene\" must be texts, "
                                         "the scene's not empty"));
    QString reason;
    const auto result = view.storeNamed(*centre, *classroom, *scene, update, reason);
    // Answered here because outcome does not receive the reason that storeNamed fills in; the
    // other results take the common way.
    if (result == ContentView::RemoteOutcome::NotSaved)
        return remote::refusal(Refusal::NotSaved,
                               QStringLiteral("the scene could not be saved: %1").arg(reason));
    return outcome(result, request, view);
}

QJsonObject lock(ContentView& view, const QJsonObject& request) {
    const QJsonValue locked = request.value(QLatin1String("locked"));
    // Without this check toBool would turn a 1 or the text "true" into false, and the request
    // would unlock the camera.
    if (!locked.isBool())
        return badRequest(QStringLiteral("\"locked\" must be true or false"));
    view.setLocked(locked.toBool());
    return remote::okAnswer(windowSelection(view));
}

} // namespace

QJsonObject windowSelection(const ContentView& view) {
    const QStringList& centres = view.centreNames();
    const QStringList& classrooms = view.classroomNames();
    const QStringList& scenes = view.sceneNames();
    // Each level depends on the one above: without a classroom there is no scene either, whatever
    // position the view still holds. The range checks also guard the list lookups below, which
    // must not go past the end.
    const bool hasClassroom = !view.ListaSubgrupoDisabled() && view.selectedSubgrupo() >= 0 &&
                              view.selectedSubgrupo() < classrooms.size();
    const bool hasScene = hasClassroom && !view.ListaEscenasDisabled() &&
                          view.selectedEscena() >= 0 && view.selectedEscena() < scenes.size();
    // An invalid centre position gives an empty text, not null, since value() falls back to a
    // default string. The scene list is empty without a classroom, but stays filled when only the
    // scene is unselected.
    return {{"centre", centres.value(view.selectedGrupo())},
            {"classroom",
             hasClassroom ? QJsonValue(classrooms[view.selectedSubgrupo()]) : QJsonValue::Null},
            {"scene", hasScene ? QJsonValue(scenes[view.selectedEscena()]) : QJsonValue::Null},
            {"index", hasScene ? QJsonValue(qint64(view.selectedEscena())) : QJsonValue::Null},
            {"scenes", hasClassroom ? QJsonArray::fromStringList(scenes) : QJsonArray()},
            {"locked", view.locked()}};
}

// A missing or non-text "request" becomes an empty name, matches no branch and is answered as
// unknown.
QJsonObject answerWindowRequest(ContentView& view, const QJsonObject& request) {
    const QString name = request.value(QLatin1String("request")).toString();
    if (name == QLatin1String("recall"))
        return recall(view, request);
    if (name == QLatin1String("select"))
        return named(view, request, false);
    if (name == QLatin1String("move"))
        return move(view, request);
    if (name == QLatin1String("position"))
        return position(view);
    // Both names share one handler; the second comparison becomes its update flag.
    if (name == QLatin1String("save") || name == QLatin1String("update"))
        return save(view, request, name == QLatin1String("update"));
    if (name == QLatin1String("lock"))
        return lock(view, request);
    if (name == QLatin1String("window"))
        return remote::okAnswer(windowSelection(view));
    return badRequest(QStringLiteral("unknown request \"%1\"").arg(name));
}
