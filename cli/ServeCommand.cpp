#include "cli/ServeCommand.h"

#include "base/ConsoleLine.h"
#include "bridge/ContinuousMoves.h"
#include "bridge/MovementCommands.h"
#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/camera_access.h"
#include "camera/usb/SystemHost.h"
#include "cli/CameraCommands.h"
#include "cli/CommandTable.h"
#include "cli/JsonOutput.h"
#include "cli/Messages.h"
#include "remote/CameraOwnership.h"
#include "remote/ControlChannel.h"
#include "remote/ControlClient.h"
#include "remote/MoveDeadMan.h"
#include "remote/PanelTls.h"
#include "remote/PanelToken.h"
#include "remote/WindowWatch.h"
#include "scenes/Documents.h"
#include "scenes/SameName.h"
#include "scenes/SceneCapture.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreStream.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

#include <cstdio>
#include <optional>
#include <vector>

namespace cli {
namespace {

using remote::PanelReply;
using remote::Refusal;

constexpr quint16 kDefaultPort = 8470;

PanelReply error(int status, const QString& message) {
    return {status, QJsonDocument(QJsonObject{{"error", message}})};
}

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

void printToStderr(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// A camera that cannot be reached fails this request, never the server.
PanelReply cameraUnreachable(const CameraFailure& failure) {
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

PanelReply storedScenes() {
    base::ScopedLineSink toStderr(printToStderr);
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

PanelReply position(const QString& named) {
    auto camera = toolSession();
    aimAt(camera, named);
    const auto read = readScenePosition(camera);
    if (!read)
        return cameraUnreachable(read.failure());
    return {200, QJsonDocument(QJsonObject{{"pan", qint64(read->pan)},
                                           {"tilt", qint64(read->tilt)},
                                           {"zoom", qint64(read->zoom)}})};
}

// Names are looked up among what the store lists, never joined into a path.
PanelReply recallNamed(const QString& centre, const QString& classroom, const QString& name) {
    base::ScopedLineSink toStderr(printToStderr);
    const auto plan = scenes::planCentreOnly(centre);
    const scenes::StorePlan::Step* step =
        plan ? scenes::classroomStep(*plan, centre, classroom) : nullptr;
    if (!step)
        return error(404,
                     QStringLiteral("no classroom \"%1\" in centre \"%2\"").arg(classroom, centre));
    const QList<ManualPreset> held = scenes::readClassroomFile(step->file);
    if (const auto at = scenes::positionOfScene(held, name)) {
        auto camera = toolSession();
        return doneOrRefused(recallStoredScene(camera, held[*at]));
    }
    return error(404, QStringLiteral("no scene \"%1\" in classroom \"%2\" of centre \"%3\"")
                          .arg(name, classroom, centre));
}

PanelReply recall(const QJsonObject& body) {
    QJsonObject request = body;
    request.insert(QStringLiteral("request"), QStringLiteral("recall"));
    const bool byIndex = body.contains(QStringLiteral("index"));
    const auto centre = remote::textMember(body, "centre");
    const auto classroom = remote::textMember(body, "classroom");
    const auto scene = remote::textMember(body, "scene");
    if (byIndex ? !remote::wholeMember(body, "index") : !centre || !classroom || !scene)
        return error(400, QStringLiteral("give \"centre\", \"classroom\" and \"scene\" as texts, "
                                         "or \"index\" as a whole number"));
    if (const auto answer = remote::askWindow(request))
        return fromAnswer(*answer);
    // The index counts in the window's classroom.
    return byIndex ? noWindow() : recallNamed(*centre, *classroom, *scene);
}

// Without a window: the continuous move this server started, and its dead-man.
remote::MoveDeadMan& serverDeadMan() {
    static remote::MoveDeadMan deadMan(bridge::kKeepAliveMs, bridge::kLongestMoveMs, [] {
        auto camera = toolSession();
        if (const CameraOutcome stopped = bridge::stopContinuous(camera); !stopped)
            printCameraFailure(stopped.failure());
    });
    return deadMan;
}

// {"axis", "speed"}: repeated within a second to keep moving.
PanelReply moveContinuously(const QJsonObject& body) {
    const auto axis = remote::textMember(body, "axis");
    const QJsonValue speed = body.value(QStringLiteral("speed"));
    const auto named = axis ? bridge::speedAxisNamed(axis->toStdString()) : std::nullopt;
    if (!named)
        return error(400, QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\""));
    if (!speed.isDouble() || speed.toDouble() < -1 || speed.toDouble() > 1)
        return error(400, QStringLiteral("\"speed\" must be a number from -1 to 1"));
    if (const auto answer = remote::askWindow(
            {{"request", "continuous"}, {"axis", *axis}, {"speed", speed.toDouble()}}))
        return fromAnswer(*answer);
    if (!serverDeadMan().requested())
        return error(409, QStringLiteral("the move ran 30 s and was stopped; send it again"));
    auto camera = toolSession();
    const auto started = bridge::startContinuous(camera, *named, speed.toDouble());
    if (started && *started)
        return {200, QJsonDocument(QJsonObject{})};
    serverDeadMan().ended();
    if (!started) {
        bridge::stopContinuous(camera);
        return cameraUnreachable(started.failure());
    }
    return error(409, QStringLiteral("the camera does not offer %1, which continuous moves need")
                          .arg(QString::fromLatin1(bridge::speedControlOf(*named))));
}

PanelReply stop(const QJsonObject&) {
    if (const auto answer = remote::askWindow({{"request", "stop"}}))
        return fromAnswer(*answer);
    serverDeadMan().ended();
    auto camera = toolSession();
    return doneOrRefused(bridge::stopContinuous(camera));
}

PanelReply move(const QJsonObject& body) {
    if (body.contains(QStringLiteral("speed")))
        return moveContinuously(body);
    const auto axis = remote::textMember(body, "axis");
    const auto steps = remote::wholeMember(body, "steps");
    if (!axis || (*axis != "pan" && *axis != "tilt" && *axis != "zoom"))
        return error(400, QStringLiteral("\"axis\" must be \"pan\", \"tilt\" or \"zoom\""));
    if (!steps)
        return error(400, QStringLiteral("\"steps\" must be a whole number"));
    const auto named = cameraMember(body);
    if (!named)
        return badCamera();
    QJsonObject request{{"request", "move"}, {"axis", *axis}, {"steps", *steps}};
    if (!named->isEmpty())
        request.insert(QStringLiteral("camera"), *named);
    if (const auto answer = remote::askWindow(request))
        return fromAnswer(*answer);
    auto camera = toolSession();
    aimAt(camera, *named);
    return doneOrRefused(*axis == "zoom" ? ZoomMove(camera, *steps)
                                         : MovePanTilt(camera, *axis == "pan" ? *steps : 0,
                                                       *axis == "tilt" ? *steps : 0));
}

PanelReply lock(const QJsonObject& body) {
    if (!body.value(QStringLiteral("locked")).isBool())
        return error(400, QStringLiteral("\"locked\" must be true or false"));
    const auto answer =
        remote::askWindow({{"request", "lock"}, {"locked", body.value(QStringLiteral("locked"))}});
    return answer ? fromAnswer(*answer) : noWindow();
}

struct Endpoint {
    const char* method;
    const char* path;
    PanelReply (*get)();
    PanelReply (*post)(const QJsonObject& body);
    PanelReply (*getWithQuery)(const QString& query) = nullptr;
};

PanelReply windowState() {
    const auto answer = remote::askWindow({{"request", "window"}});
    return answer ? fromAnswer(*answer) : noWindow();
}

// GET /v1/position?camera=SERIAL-OR-PORT.
PanelReply windowPosition(const QString& query) {
    const QUrlQuery items(query);
    QJsonObject request{{"request", "position"}};
    const QString named = items.queryItemValue(QStringLiteral("camera"), QUrl::FullyDecoded);
    if (items.hasQueryItem(QStringLiteral("camera")) && named.isEmpty())
        return badCamera();
    if (!named.isEmpty())
        request.insert(QStringLiteral("camera"), named);
    const auto answer = remote::askWindow(request);
    return answer ? fromAnswer(*answer) : position(named);
}

const Endpoint kEndpoints[] = {
    {"GET", "/v1/scenes", storedScenes, nullptr},
    {"GET", "/v1/position", nullptr, nullptr, windowPosition},
    {"GET", "/v1/window", windowState, nullptr},
    {"GET", "/v1/cameras", movableCameraRows, nullptr},
    {"POST", "/v1/recall", nullptr, recall},
    {"POST", "/v1/move", nullptr, move},
    {"POST", "/v1/lock", nullptr, lock},
    {"POST", "/v1/stop", nullptr, stop},
};

// "127.0.0.1:8470", "[::1]:8470", "0.0.0.0:8470".
bool parseListen(const std::string& text, QHostAddress& address, quint16& port) {
    const QString listen = QString::fromStdString(text);
    const qsizetype colon = listen.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    QString host = listen.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool ok = false;
    const uint number = listen.mid(colon + 1).toUInt(&ok);
    if (!ok || number > 65535 || !address.setAddress(host))
        return false;
    port = quint16(number);
    return true;
}

} // namespace

PanelReply answerPanel(const remote::PanelCall& call) {
    for (const Endpoint& endpoint : kEndpoints) {
        if (call.path != QLatin1String(endpoint.path))
            continue;
        if (call.method != QLatin1String(endpoint.method))
            return error(405, QStringLiteral("%1 takes %2").arg(call.path, endpoint.method));
        if (endpoint.get)
            return endpoint.get();
        if (endpoint.getWithQuery)
            return endpoint.getWithQuery(call.query);
        QJsonParseError parsed{};
        const QJsonDocument body = QJsonDocument::fromJson(call.body, &parsed);
        if (parsed.error != QJsonParseError::NoError || !body.isObject())
            return error(400, QStringLiteral("the body must be one JSON object"));
        return endpoint.post(body.object());
    }
    return error(404, QStringLiteral("no such endpoint"));
}

int serve(const CommandLine& line) {
    QHostAddress address(QHostAddress::LocalHost);
    quint16 port = kDefaultPort;
    if (line.listen && !parseListen(*line.listen, address, port)) {
        complain(Camctl::tr("--listen takes ADDRESS:PORT, such as 127.0.0.1:8470"));
        return kUsage;
    }
    // Beyond this computer the token is the only guard: it must be one the user chose to hand
    // out, not one made silently.
    if (!address.isLoopback() && !line.tokenFile) {
        complain(Camctl::tr("listening beyond loopback needs --token-file"));
        return kUsage;
    }
    // The default token lives under HOME, which must then be one, as for the store commands.
    if (!line.tokenFile && !qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(u'/')) {
        if (const auto missing = scenes::missingDocumentsFolder()) {
            complain(Camctl::tr("there is no scene store: %1"), {reasonText(*missing)});
            return kNoStoreFolder;
        }
    }
    const QString tokenPath =
        line.tokenFile ? QString::fromStdString(*line.tokenFile) : remote::defaultTokenFile();
    bool created = false;
    QString why;
    const auto token = remote::panelToken(tokenPath, created, why);
    if (!token) {
        complain(Camctl::tr("the token file %1 cannot be used: %2"),
                 {tokenPath.toUtf8().toStdString(), reasonText(why)});
        return kUsage;
    }
    if (created)
        complain(Camctl::tr("a new token is in %1"), {tokenPath.toUtf8().toStdString()});

    // A camera a killed server or window left moving stops before anything is served; a
    // window that runs did so at its own start.
    if (!remote::windowOwnsCamera()) {
        auto camera = toolSession();
        bridge::stopIfLeftMoving(camera);
    }
    remote::PanelServer server(*token, answerPanel);
    if (line.tlsCert.has_value() != line.tlsKey.has_value()) {
        complain(Camctl::tr("--tls-cert and --tls-key go together"));
        return kUsage;
    }
    if (line.tlsCert) {
        const auto tls = remote::tlsConfiguration(QString::fromStdString(*line.tlsCert),
                                                  QString::fromStdString(*line.tlsKey), why);
        if (!tls) {
            complain(Camctl::tr("cannot serve HTTPS: %1"), {why.toUtf8().toStdString()});
            return kUsage;
        }
        server.useTls(*tls);
    } else if (!address.isLoopback()) {
        complain(Camctl::tr("warning: without --tls-cert and --tls-key the token travels in "
                            "clear over the network"));
    }
    QStringList allowed;
    for (const std::string& name : line.allowedHosts)
        allowed.append(QString::fromStdString(name));
    server.allowHosts(allowed);
    // The window is watched only while a page or panel listens to /v1/events.
    remote::WindowWatch window;
    QObject::connect(&server.events(), &remote::EventStreams::countChanged, &window,
                     [&window](int listeners) { window.setActive(listeners > 0); });
    QObject::connect(&window, &remote::WindowWatch::stateChanged, &server,
                     [&server](const QJsonObject& state) { server.publish(QJsonDocument(state)); });
    const quint16 bound = server.listenOn(address, port, why);
    if (bound == 0) {
        complain(Camctl::tr("cannot listen on %1: %2"),
                 {line.listen ? *line.listen : "127.0.0.1:8470", reasonText(why)});
        return kUsage;
    }
    const QString shown = address.protocol() == QAbstractSocket::IPv6Protocol
                              ? QStringLiteral("[%1]").arg(address.toString())
                              : address.toString();
    std::printf("listening on %s:%u\n", shown.toUtf8().constData(), unsigned(bound));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace cli
