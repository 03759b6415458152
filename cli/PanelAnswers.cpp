/*
 * Answers the HTTP API's requests. answer() finds the endpoint by path and method and gives its
 * handler the query or the parsed body; the handler checks the input and, for most endpoints, asks
 * the running window first. When no window answers, the request is either refused with 503 or
 * carried out here, with camera work sent through onCamera to the camera's thread, where
 * servedCamera() keeps one session between requests. Continuous moves started here are also
 * watched by the dead-man, which has to be told when a move ends or fails to start.
 */
#include "cli/PanelAnswers.h"

#include "base/ConsoleLine.h"
#include "bridge/ContinuousMoves.h"
#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/camera_access.h"
#include "camera/usb/SystemHost.h"
#include "cli/CameraCommands.h"
#include "cli/JsonOutput.h"
#include "cli/StoreLookup.h"
#include "remote/CameraQueue.h"
#include "remote/ControlChannel.h"
#include "remote/MoveDeadMan.h"
#include "remote/WindowLink.h"
#include "scenes/SameName.h"
#include "scenes/SceneCapture.h"
#include "scenes/StoreCache.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreStream.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <optional>
#include <vector>

namespace cli {
namespace {

using remote::PanelReply;
using remote::Refusal;

PanelReply error(int status, const QString& message) {
    return {status, QJsonDocument(QJsonObject{{"error", message}})};
}

// Refusals that concern the request or a conflicting state get a 4xx status; those that come from
// the camera, the saving or the window share 503. There is no default label, so a compiler can
// warn when a new Refusal is not placed here.
int httpStatus(Refusal refusal) {
    switch (refusal) {
    case Refusal::None:
        return 200;
    case Refusal::BadRequest:
        return 400;
    case Refusal::NotFound:
        return 404;
    case Refusal::Locked:
    case Refusal::Busy:
        return 409;
    case Refusal::NotSaved:
    case Refusal::Camera:
    case Refusal::CameraRefused:
    case Refusal::NoWindow:
    case Refusal::WindowOwns:
        break;
    }
    return 503;
}

// Takes the answer by value because it is edited: "ok" is dropped and the rest becomes the body,
// so {"ok": true, "pan": 5} is sent as {"pan": 5}.
PanelReply fromAnswer(QJsonObject answer) {
    const Refusal refusal = remote::refusalOf(answer);
    if (refusal != Refusal::None)
        return error(httpStatus(refusal), remote::errorOf(answer));
    answer.remove(QStringLiteral("ok"));
    return {200, QJsonDocument(answer)};
}

PanelReply noWindow() {
    return error(503, QStringLiteral("no window runs"));
}

// A camera that cannot be reached fails this request, never the server.
PanelReply cameraUnreachable(const CameraFailure& failure) {
    // The whole failure is printed here, while the client gets one of two short messages. The
    // first names the camera and is used only when a particular one was sought and not found.
    printCameraFailure(failure);
    if (!failure.cameraFound && !failure.absentCamera.empty())
        return error(503, QStringLiteral("camera %1 is not attached")
                              .arg(QString::fromStdString(failure.absentCamera)));
    return error(503, QStringLiteral("the camera cannot be reached"));
}

std::vector<CameraIdentity> attachedCameras() {
    std::vector<CameraIdentity> attached;
    for (const auto& camera : movableCameras(usb::systemHost()))
        attached.push_back(identityOf(*camera));
    return attached;
}

// The camera a request names (its serial number or USB port path), and no other in its
// place; empty: the camera the tool's rule picks.
void aimAt(bridge::CameraSession& session, const QString& camera) {
    // Call this after servedCamera(), which sets the choice anew and would undo this one.
    if (!camera.isEmpty())
        session.setChoice(choiceNamed(attachedCameras(), camera.toStdString()), true);
}

// The optional "camera" member or query item: empty when absent, nothing when no text.
std::optional<QString> cameraMember(const QJsonObject& body) {
    if (!body.contains(QStringLiteral("camera")))
        return QString();
    return remote::textMember(body, "camera");
}

PanelReply badCamera() {
    return error(400,
                 QStringLiteral("\"camera\" must be a camera's serial number or USB port path"));
}

PanelReply movableCameraRows() {
    QJsonArray rows;
    for (const CameraIdentity& camera : attachedCameras())
        rows.append(jsonOfMovableCamera(camera));
    return {200, QJsonDocument(rows)};
}

PanelReply doneOrRefused(const CameraOutcome& outcome) {
    return outcome ? PanelReply{200, QJsonDocument(QJsonObject{})}
                   : cameraUnreachable(outcome.failure());
}

// Its lines (files that could not be read) are left to the caller's thread: a line sink is
// the process's, and this runs away from the server's thread.
PanelReply storedScenes() {
    // No plan means the store could not be listed, which is an error; a store that lists no scenes
    // gives an empty array with 200.
    const auto plan = scenes::planExistingStore();
    if (!plan)
        return error(503, QStringLiteral("the scene store cannot be listed"));
    QJsonArray rows;
    scenes::streamPlannedStore(
        *plan, 0,
        [&](const QString& centre, const QString& classroom, const QList<ManualPreset>& scenes) {
            for (const ManualPreset& scene : scenes)
                rows.append(jsonOfScene(centre, classroom, scene));
        });
    return {200, QJsonDocument(rows)};
}

// The camera as serve holds it between requests, on the camera's thread only: kept as the
// window keeps it (dropped after a failure, a change of the attached cameras or two seconds
// unused), each request going to the camera the tool's rule picks unless it names one.
bridge::CameraSession& servedCamera() {
    // One session per calling thread, made on its first call. Calling this outside an onCamera job
    // would open a second session beside the camera thread's own.
    static thread_local std::optional<bridge::CameraSession> session;
    if (!session)
        session.emplace(usb::systemHost());
    // Set on every call, so a camera named by one request does not stay chosen for the next.
    session->setChoice(windowChoiceNow());
    return *session;
}

PanelReply position(const QString& named) {
    auto& camera = servedCamera();
    aimAt(camera, named);
    const auto read = readScenePosition(camera);
    if (!read)
        return cameraUnreachable(read.failure());
    return {200, QJsonDocument(QJsonObject{{"pan", qint64(read->pan)},
                                           {"tilt", qint64(read->tilt)},
                                           {"zoom", qint64(read->zoom)}})};
}

} // namespace

using Respond = PanelAnswers::Respond;

// The dead-man's action only queues the stop, so the session is still touched on the camera's
// thread alone. No client waits for this stop: its reply is empty and a failure is just printed.
// deadMan is the last member declared, so it is built after the camera queue its action uses and
// destroyed before it.
PanelAnswers::PanelAnswers()
    : deadMan(bridge::kKeepAliveMs, bridge::kLongestMoveMs, [this] {
          onCamera(
              [] {
                  auto& session = servedCamera();
                  const CameraOutcome stopped = bridge::stopContinuous(session);
                  if (!stopped)
                      printCameraFailure(stopped.failure());
                  return PanelReply{};
              },
              [](const PanelReply&) {});
      }) {}

void PanelAnswers::throughWindow(const QJsonObject& request, const Respond& respond,
                                 const std::function<void()>& alone) {
    // Any answer from the window ends the request, even a refusal; `alone` runs only when there
    // was none, so a command the window refused is not tried again on the camera. Both callbacks
    // are copied, since the answer may come after this method has returned.
    window.ask(request, [respond, alone](const std::optional<QJsonObject>& answer) {
        if (answer)
            respond(fromAnswer(*answer));
        else
            alone();
    });
}

void PanelAnswers::windowOnly(const QJsonObject& request, const Respond& respond) {
    throughWindow(request, respond, [respond] { respond(noWindow()); });
}

// The one way to the camera from this class: the job runs on the queue's thread and its reply is
// passed to `respond`. A job should capture its data by value, because the handler that queued it
// may have returned by then.
void PanelAnswers::onCamera(std::function<PanelReply()> job, const Respond& respond) {
    camera.run<PanelReply>(std::move(job), this, respond);
}

void PanelAnswers::windowState(const QString&, const Respond& respond) {
    windowOnly({{"request", "window"}}, respond);
}

// Reads the store here without asking the window, on a queue of its own, so that a long listing
// does not hold up camera requests.
void PanelAnswers::scenesListed(const QString&, const Respond& respond) {
    struct Listed {
        PanelReply reply;
        QStringList lines;
    };
    storeReader.run<Listed>(
        [] {
            // Must exist before storedScenes() runs, to collect the lines printed on this thread;
            // they travel back with the reply.
            base::ThreadLineCapture capture;
            PanelReply reply = storedScenes();
            return Listed{std::move(reply), capture.lines};
        },
        this,
        [respond](const Listed& listed) {
            // Back from the reader, the collected lines are printed through a sink set for this
            // block only, before the reply goes out.
            base::ScopedLineSink toStderr(printToStderr);
            for (const QString& line : listed.lines)
                base::printLine(line);
            respond(listed.reply);
        });
}

void PanelAnswers::camerasListed(const QString&, const Respond& respond) {
    onCamera(movableCameraRows, respond);
}

// Each row fills exactly one of the two handlers, and answer() relies on it: a row without `get`
// is called through `post`. A path may appear only once, because the first row with that path
// decides which method is accepted.
const PanelAnswers::Endpoint PanelAnswers::kEndpoints[] = {
    {"GET", "/v1/scenes", &PanelAnswers::scenesListed, nullptr},
    {"GET", "/v1/position", &PanelAnswers::windowPosition, nullptr},
    {"GET", "/v1/window", &PanelAnswers::windowState, nullptr},
    {"GET", "/v1/cameras", &PanelAnswers::camerasListed, nullptr},
    {"POST", "/v1/recall", nullptr, &PanelAnswers::recall},
    {"POST", "/v1/move", nullptr, &PanelAnswers::move},
    {"POST", "/v1/lock", nullptr, &PanelAnswers::lock},
    {"POST", "/v1/stop", nullptr, &PanelAnswers::stop},
};

void PanelAnswers::answer(const remote::PanelCall& call, const Respond& respond) {
    for (const Endpoint& endpoint : kEndpoints) {
        if (call.path != QLatin1String(endpoint.path))
            continue;
        // The path is known but not with this method: a POST to /v1/scenes gets 405 and
        // "/v1/scenes takes GET".
        if (call.method != QLatin1String(endpoint.method))
            return respond(
                error(405, QStringLiteral("%1 takes %2").arg(call.path, endpoint.method)));
        if (endpoint.get)
            return (this->*endpoint.get)(call.query, respond);
        // Every POST needs an object, even where the handler ignores it: /v1/stop with an empty
        // body gets 400, with {} it goes on.
        QJsonParseError parsed{};
        const QJsonDocument body = QJsonDocument::fromJson(call.body, &parsed);
        if (parsed.error != QJsonParseError::NoError || !body.isObject())
            return respond(error(400, QStringLiteral("the body must be one JSON object")));
        return (this->*endpoint.post)(body.object(), respond);
    }
    respond(error(404, QStringLiteral("no such endpoint")));
}

// GET /v1/position?camera=SERIAL-OR-PORT.
void PanelAnswers::windowPosition(const QString& query, const Respond& respond) {
    const QUrlQuery items(query);
    QJsonObject request{{"request", "position"}};
    const QString named = items.queryItemValue(QStringLiteral("camera"), QUrl::FullyDecoded);
    // "?camera=" with nothing after it is refused, so that a script whose variable is empty does
    // not move on to a camera it did not mean. Leaving the item out is what asks for the default
    // camera.
    if (items.hasQueryItem(QStringLiteral("camera")) && named.isEmpty())
        return respond(badCamera());
    if (!named.isEmpty())
        request.insert(QStringLiteral("camera"), named);
    throughWindow(request, respond, [this, named, respond] {
        onCamera([named] { return position(named); }, respond);
    });
}

void PanelAnswers::recall(const QJsonObject& body, const Respond& respond) {
    // The client's body is passed on whole. "request" is inserted after the copy and so replaces
    // any member of that name in the body.
    QJsonObject request = body;
    request.insert(QStringLiteral("request"), QStringLiteral("recall"));
    const bool byIndex = body.contains(QStringLiteral("index"));
    const auto centre = remote::textMember(body, "centre");
    const auto classroom = remote::textMember(body, "classroom");
    const auto scene = remote::textMember(body, "scene");
    // "index" takes precedence: when it is present it must be a whole number and the three names
    // are not checked. Without it all three names are required, which is why the lambda below can
    // dereference them.
    if (byIndex ? !remote::wholeMember(body, "index") : !centre || !classroom || !scene)
        return respond(error(400, QStringLiteral("give \"centre\", \"classroom\" and \"scene\" "
                                                 "as texts, or \"index\" as a whole number")));
    if (byIndex) // the index counts in the window's classroom
        return windowOnly(request, respond);
    throughWindow(request, respond, [this, centre, classroom, scene, respond] {
        recallNamed(*centre, *classroom, *scene, respond);
    });
}

// Names are looked up among what the store lists, never joined into a path.
void PanelAnswers::recallNamed(const QString& centre, const QString& classroom, const QString& name,
                               const Respond& respond) {
    base::ScopedLineSink toStderr(printToStderr);
    const auto plan = store.centrePlan(centre);
    // An unknown centre and an unknown classroom both leave `step` null, so one 404 covers the
    // two.
    const scenes::StorePlan::Step* step =
        plan ? scenes::classroomStep(*plan, centre, classroom) : nullptr;
    if (!step)
        return respond(error(
            404, QStringLiteral("no classroom \"%1\" in centre \"%2\"").arg(classroom, centre)));
    const QList<ManualPreset> held = store.classroom(step->file);
    const auto at = scenes::positionOfScene(held, name);
    if (!at)
        return respond(error(404, QStringLiteral("no scene \"%1\" in classroom \"%2\" of centre "
                                                 "\"%3\"")
                                      .arg(name, classroom, centre)));
    // The scene is copied into the job, because `held` is gone once this method returns. The
    // lookup is finished by now, so a wrong name never reaches the camera's thread.
    onCamera(
        [scene = held[*at]] {
            auto& session = servedCamera();
            return doneOrRefused(recallStoredScene(session, scene));
        },
        respond);
}

// {"axis", "speed"}: repeated within a second to keep moving.
void PanelAnswers::moveContinuously(const QJsonObject& body, const Respond& respond) {
    const auto axis = remote::textMember(body, "axis");
    const QJsonValue speed = body.value(QStringLiteral("speed"));
    const auto named = axis ? bridge::speedAxisNamed(axis->toStdString()) : std::nullopt;
    if (!named)
        return respond(
            error(400, QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\"")));
    // A missing speed or one given as text fails isDouble(). Both ends of the range are allowed,
    // and so is 0.
    if (!speed.isDouble() || speed.toDouble() < -1 || speed.toDouble() > 1)
        return respond(error(400, QStringLiteral("\"speed\" must be a number from -1 to 1")));
    throughWindow({{"request", "continuous"}, {"axis", *axis}, {"speed", speed.toDouble()}},
                  respond, [this, axis = *named, speed = speed.toDouble(), respond] {
                      startContinuous(axis, speed, respond);
                  });
}

void PanelAnswers::startContinuous(SpeedAxis axis, double speed, const Respond& respond) {
    // Asked before the camera job is queued, so the dead-man already watches when the camera
    // starts to move. A refusal here means the move has used up its longest time; nothing is sent
    // to the camera.
    if (!deadMan.requested())
        return respond(
            error(409, QStringLiteral("the move ran 30 s and was stopped; send it again")));
    onCamera(
        [axis, speed] {
            auto& session = servedCamera();
            // Three outcomes: a failure, a camera reached that lacks the speed control (false),
            // and a started move (true). Test `started` before reading `*started`.
            const auto started = bridge::startContinuous(session, axis, speed);
            if (started && *started)
                return PanelReply{200, QJsonDocument(QJsonObject{})};
            if (!started) {
                // A failed start may still have set the camera moving, so a stop is sent before
                // the failure is reported. Its own result is ignored: the first failure is the one
                // the client needs.
                bridge::stopContinuous(session);
                return cameraUnreachable(started.failure());
            }
            return error(409,
                         QStringLiteral("the camera does not offer %1, which continuous moves need")
                             .arg(QString::fromLatin1(bridge::speedControlOf(axis))));
        },
        [this, respond](const PanelReply& reply) {
            // No move is running after a refused or failed start, so the dead-man is released
            // before the client is answered.
            if (reply.status != 200)
                deadMan.ended();
            respond(reply);
        });
}

void PanelAnswers::stop(const QJsonObject&, const Respond& respond) {
    throughWindow({{"request", "stop"}}, respond, [this, respond] {
        // Reached only without a window, as the dead-man watches just the moves this server
        // started. It is released whether or not the stop below succeeds; the client learns of a
        // failure from the reply.
        deadMan.ended();
        onCamera(
            [] {
                auto& session = servedCamera();
                return doneOrRefused(bridge::stopContinuous(session));
            },
            respond);
    });
}

void PanelAnswers::move(const QJsonObject& body, const Respond& respond) {
    // "speed" makes it a continuous move, even when "steps" is given too; the checks below are for
    // single moves.
    if (body.contains(QStringLiteral("speed")))
        return moveContinuously(body, respond);
    const auto axis = remote::textMember(body, "axis");
    const auto steps = remote::wholeMember(body, "steps");
    if (!axis || (*axis != "pan" && *axis != "tilt" && *axis != "zoom"))
        return respond(
            error(400, QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\"")));
    if (!steps)
        return respond(error(400, QStringLiteral("\"steps\" must be a whole number")));
    const auto named = cameraMember(body);
    if (!named)
        return respond(badCamera());
    // "camera" is added only when one was named, so the window can tell a request for a certain
    // camera from one that leaves the choice open.
    QJsonObject request{{"request", "move"}, {"axis", *axis}, {"steps", *steps}};
    if (!named->isEmpty())
        request.insert(QStringLiteral("camera"), *named);
    throughWindow(request, respond, [this, axis = *axis, steps = *steps, named = *named, respond] {
        onCamera(
            [axis, steps, named] {
                auto& session = servedCamera();
                aimAt(session, named);
                // Zoom has a call of its own; pan and tilt share one, with 0 for the axis that
                // stays still. "tilt" with -3 steps becomes MovePanTilt(session, 0, -3).
                return doneOrRefused(axis == "zoom"
                                         ? ZoomMove(session, steps)
                                         : MovePanTilt(session, axis == "pan" ? steps : 0,
                                                       axis == "tilt" ? steps : 0));
            },
            respond);
    });
}

void PanelAnswers::lock(const QJsonObject& body, const Respond& respond) {
    // Only a JSON boolean passes: 1, "true" and a missing member all get 400. Without a window
    // there is nothing to lock, and the reply is 503.
    if (!body.value(QStringLiteral("locked")).isBool())
        return respond(error(400, QStringLiteral("\"locked\" must be true or false")));
    windowOnly({{"request", "lock"}, {"locked", body.value(QStringLiteral("locked"))}}, respond);
}

} // namespace cli
