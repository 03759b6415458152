// norq-camctl and the window through the control socket: the window's state answers, the
// simulated camera in this process moves, the tool's own camera is never opened.

#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"
#include "ui/WindowRequests.h"

#include "bridge/PositionService.h"
#include "remote/CameraOwnership.h"
#include "remote/ControlChannel.h"
#include "remote/ControlServer.h"
#include "scenes/SceneFile.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <tuple>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// camctl() fills this by position, so the members must stay in the order exit status, standard
// output, standard error. The texts keep their line ends, which is why the expected strings in the
// tests end in a newline.
struct ToolRun {
    int status = -1;
    std::string out, err;
};

// The server lives in the test's own thread, so a request is answered while some event loop of the
// test runs. The tests follow one pattern: drop earlier writes with takeWrites(), run the tool,
// then compare its exit status and text with what the window's state and camera show.
class WindowControl : public ContentViewTest {
protected:
    void SetUp() override {
        testsupport::testApplication();
        ContentViewTest::SetUp();
        store("Centro", "Aula", {scene("Pizarra", 1, 2, 3), scene("Mesa", 4, 5, 6)});
        store("Centro", "Sala", {scene("Atril", 7, 8, 9)});
        makeState();
        // The handler reaches the window through this and state, so the server must not outlive
        // them. The reply is moved on to answerWindowRequest, which then holds the one way to
        // answer the client.
        server.emplace([this](const QJsonObject& request, remote::ControlServer::Reply reply) {
            answerWindowRequest(*state, request, std::move(reply));
        });
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(server->start());
        // Setting up may leave writes behind; they are dropped so that a test counts what its own
        // requests cause.
        takeWrites();
        takeLines();
    }
    void TearDown() override {
        // The server goes first, so that no request can come in while the base class takes its
        // part down.
        server.reset();
        ContentViewTest::TearDown();
    }

    // Runs the tool while this process's event loop serves the socket.
    ToolRun camctl(const QStringList& arguments, const QString& runtimeFolder = {}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The tool gets the test's home, so it does not read the scenes of whoever runs the tests.
        env.insert("HOME", home());
        // With no folder given, the tool inherits this process's runtime folder and so looks for
        // the socket where the server made it.
        if (!runtimeFolder.isEmpty())
            env.insert("XDG_RUNTIME_DIR", runtimeFolder);
        env.insert("NORQ_USB_BACKEND", "simulated");
        // A camera the tool cannot have: any camera request of its own would fail.
        env.insert("NORQ_SIMULATED_CAMERAS", "0");
        QProcess tool;
        tool.setProcessEnvironment(env);
        // A blocking waitForFinished() would stop this thread from serving the socket, and the
        // tool would wait for an answer that cannot come. The loop ends when the tool does or
        // after 20 seconds.
        QEventLoop loop;
        QObject::connect(&tool, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        tool.start(NORQ_CAMCTL, arguments);
        loop.exec();
        // Tells a tool that ended from one that was still running when the time limit stopped the
        // loop.
        EXPECT_EQ(tool.state(), QProcess::NotRunning);
        return {tool.exitCode(), tool.readAllStandardOutput().toStdString(),
                tool.readAllStandardError().toStdString()};
    }

    // Joins the three selected names as "Centro / Aula / Mesa". value() gives an empty string for
    // an index outside its list, so a missing selection shows as an empty piece and does not
    // crash.
    QString selection() const {
        return state->selection().centreNames().value(state->selection().selectedGrupo()) + " / " +
               state->selection().classroomNames().value(state->selection().selectedSubgrupo()) +
               " / " + state->selection().sceneNames().value(state->selection().selectedEscena());
    }

    // Optional so that a test can close the socket with reset() and open it again with emplace()
    // while the window's state lives on.
    std::optional<remote::ControlServer> server;
};

TEST_F(WindowControl, ARecallSelectsTheSceneInTheWindowAndMovesItsCameraOnce) {
    const ToolRun run = camctl({"recall", "Centro", "Aula", "Mesa"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(selection(), "Centro / Aula / Mesa");
    // Mesa was stored as 4, 5, 6, so one recall makes one pan and tilt write and one zoom write. A
    // camera moved twice would show more than these two.
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(4, 5), "zoom 6"}));
    EXPECT_EQ(state->camera().statusText(), "Cámara en «Mesa»");
}

TEST_F(WindowControl, NamesAreMatchedComposedAndAWrongNameChangesNothing) {
    // The combining accent U+0301 joins the i before it, so the name reads as Atríl. That is not
    // the stored Atril, hence the usage error.
    EXPECT_EQ(camctl({"recall", "Centro", "Sala", "Atri\u0301l"}).status, 2);
    EXPECT_EQ(camctl({"recall", QString::fromUtf8("Centro"), "Sala", "Atril"}).status, 0);
    // The recall of Atril succeeded and moved the camera; its writes must go before the check at
    // the end that wrong names cause none.
    takeWrites();
    const QString before = selection();
    // A wrong scene, classroom and centre are tried in turn. Used as a path, "Aula/../Sala" would
    // lead to Sala, which does have an Atril, so status 2 shows that it is not followed as one.
    for (const QStringList& arguments : {QStringList{"recall", "Centro", "Aula", "Puerta"},
                                         QStringList{"recall", "Centro", "Aula/../Sala", "Atril"},
                                         QStringList{"recall", "Norte", "Aula", "Mesa"},
                                         QStringList{"select", "Centro", "Nada"}}) {
        const ToolRun run = camctl(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("no "), std::string::npos) << run.err;
    }
    EXPECT_EQ(selection(), before);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(WindowControl, ALockedWindowRefusesMovesAndRecallsWithStatusSeven) {
    state->camera().setLocked(true);
    // Whatever was written up to the lock is dropped, so the later check covers the refused
    // requests.
    takeWrites();
    for (const QStringList& arguments :
         {QStringList{"move", "pan", "5"}, QStringList{"recall", "Centro", "Aula", "Mesa"}}) {
        const ToolRun run = camctl(arguments);
        EXPECT_EQ(run.status, 7);
        EXPECT_EQ(run.err, "the camera is locked in the window\n");
    }
    // A wrong name is a usage error, said before the lock.
    for (const QStringList& arguments : {QStringList{"recall", "Centro", "Aula", "Nada"},
                                         QStringList{"recall", "Nada", "Aula", "Mesa"}}) {
        const ToolRun run = camctl(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_NE(run.err.find("no "), std::string::npos) << run.err;
    }
    // Covers both loops: neither the requests refused by the lock nor those with wrong names
    // reached the camera.
    EXPECT_TRUE(takeWrites().empty());
    // Selecting and reading stay possible.
    EXPECT_EQ(camctl({"select", "Centro", "Sala"}).status, 0);
    EXPECT_EQ(selection(), "Centro / Sala / Atril");
    EXPECT_EQ(camctl({"position"}).status, 0);
    state->camera().setLocked(false);
}

TEST_F(WindowControl, MovePositionAndSaveGoThroughTheWindowsCamera) {
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    // Index 1 is Mesa, the second scene of Aula. It is chosen so that the checks below can see
    // that saving and updating leave the selection where it was.
    state->selection().sceneChosen(1);
    pointCamera(10, -4);
    testsupport::setZoomOf(*camera, 50);
    // Steps are relative to where the camera is: pan 10 + 3 = 13 and zoom 50 - 20 = 30, while tilt
    // stays at -4.
    EXPECT_EQ(camctl({"move", "pan", "3"}).status, 0);
    EXPECT_EQ(camctl({"move", "zoom", "-20"}).status, 0);
    ToolRun run = camctl({"position", "--json"});
    EXPECT_EQ(run.out, "{\"pan\":13,\"tilt\":-4,\"zoom\":30}\n");
    run = camctl({"position"});
    EXPECT_EQ(run.out, "pan=13 tilt=-4 zoom=30\n");
    takeWrites();
    EXPECT_EQ(camctl({"save", "Centro", "Aula", "Puerta"}).status, 0);
    // A new name is added at the end of the list, and the selection stays on Mesa, not on the
    // scene just saved.
    EXPECT_EQ(state->selection().sceneNames(), (QStringList{"Pizarra", "Mesa", "Puerta"}));
    EXPECT_EQ(selection(), "Centro / Aula / Mesa");
    // Read back from the file, so this checks what was stored and not just the window's list.
    // Index 2 is the place after Pizarra and Mesa.
    const ManualPreset saved = FileToPreset("Presets/Centro/Aula.presets").value(2);
    // Built with the same helper as the scenes of SetUp, so both sides of the comparison hold the
    // position in the form the store uses.
    const ManualPreset expected = scene("Puerta", 13, -4, 30);
    EXPECT_EQ(saved.Name, "Puerta");
    EXPECT_EQ(std::tuple(saved.Pan, saved.Tilt, saved.Zoom),
              std::tuple(expected.Pan, expected.Tilt, expected.Zoom));
    // Saving reads the camera's position and must not move it.
    EXPECT_TRUE(takeWrites().empty());

    // update stores the position in the named scene, at its place.
    EXPECT_EQ(camctl({"update", "Centro", "Aula", "Pizarra"}).status, 0);
    // Pizarra was stored as 1, 2, 3 and now holds 13, -4, 30, still at index 0.
    const ManualPreset updated = FileToPreset("Presets/Centro/Aula.presets").value(0);
    EXPECT_EQ(updated.Name, "Pizarra");
    EXPECT_EQ(std::tuple(updated.Pan, updated.Tilt, updated.Zoom),
              std::tuple(expected.Pan, expected.Tilt, expected.Zoom));
    EXPECT_EQ(state->selection().sceneNames(), (QStringList{"Pizarra", "Mesa", "Puerta"}));
    EXPECT_EQ(selection(), "Centro / Aula / Mesa");
    // Unlike save, which added Puerta, update does not create a scene: an unknown name is a usage
    // error.
    EXPECT_EQ(camctl({"update", "Centro", "Aula", "Nada"}).status, 2);
    EXPECT_TRUE(takeWrites().empty());
}

// With the camera gone, a request through the window is refused as the tool refuses it on its
// own, once the camera has answered, and the window is free for the next one: no alert
// waits for a click, the status line says the camera is missing.
TEST_F(WindowControl, WithoutACameraRequestsAreRefusedAsWithoutAWindow) {
    // With the socket closed the tool works on its own and finds no camera. Its message is kept as
    // the text that requests through the window must repeat.
    server.reset();
    const ToolRun alone = camctl({"recall", "Centro", "Aula", "Mesa"});
    EXPECT_EQ(alone.status, 1);
    server.emplace([this](const QJsonObject& request, remote::ControlServer::Reply reply) {
        answerWindowRequest(*state, request, std::move(reply));
    });
    ASSERT_TRUE(server->start());
    state->camera().startCameraThread();
    // The camera goes after its thread has started, so the window loses a camera it was already
    // working with.
    camera->unplug();
    takeLines();
    for (const QStringList& arguments :
         {QStringList{"recall", "Centro", "Aula", "Mesa"}, QStringList{"move", "pan", "5"},
          QStringList{"recall", "Centro", "Sala", "Atril"}, QStringList{"position"}}) {
        // The 3 second limit is far below the 20 seconds camctl() would wait, so a request that
        // hangs until the loop gives up fails here.
        QElapsedTimer elapsed;
        elapsed.start();
        const ToolRun run = camctl(arguments);
        EXPECT_EQ(run.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, alone.err) << arguments.join(' ').toStdString();
        EXPECT_LT(elapsed.elapsed(), 3000);
    }
    EXPECT_TRUE(toolkit.alerts().empty());
    EXPECT_TRUE(state->camera().cameraMissing());
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara no detectada"));
    // A request that needs no camera still succeeds, so the refused ones left nothing pending that
    // blocks the window.
    const ToolRun next = camctl({"window"});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(takeWrites().empty());
}

// A window owns the camera whether or not the tool can reach its socket: a tool started with
// another runtime folder, or after the socket is gone, moves nothing.
TEST_F(WindowControl, AWindowOwnsTheCameraEvenWhereItsSocketCannotBeReached) {
    // The fixture makes no claim itself, so the test claims the camera as a window would. The
    // claim lasts as long as this local object and must cover every tool run below.
    remote::CameraOwnership ownership;
    QString why;
    ASSERT_TRUE(ownership.claim(why)) << why.toStdString();
    // With the lock on, a tool that did reach the window would exit with 7. Status 6 therefore
    // shows that it was not asked.
    state->camera().setLocked(true);
    // An empty runtime folder: the tool looks for the socket there and finds none, although the
    // server still runs.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    ::chmod(QFile::encodeName(elsewhere.path()).constData(), 0700);
    for (const QStringList& arguments :
         {QStringList{"move", "pan", "5"}, QStringList{"recall", "Centro", "Aula", "Mesa"}}) {
        const ToolRun run = camctl(arguments, elsewhere.path());
        EXPECT_EQ(run.status, 6) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, "a window owns the camera and cannot be asked\n");
    }
    // Now the runtime folder is the usual one but the socket is gone. The claim still stands, so
    // the tool must refuse in the same way.
    server.reset();
    const ToolRun gone = camctl({"move", "tilt", "1"});
    EXPECT_EQ(gone.status, 6);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(WindowControl, WindowPrintsTheSelectionAndTheClassroomsScenes) {
    ASSERT_EQ(camctl({"select", "Centro", "Aula", "Mesa"}).status, 0);
    // Selecting a scene is not recalling it: the window changes its selection and the camera stays
    // still.
    EXPECT_TRUE(takeWrites().empty());
    ToolRun run = camctl({"window"});
    // The first line holds centre, classroom, scene and lock state, separated by tabs; the scenes
    // of the classroom follow, one to a line.
    EXPECT_EQ(run.out, "Centro\tAula\tMesa\tunlocked\nPizarra\nMesa\n");
    run = camctl({"window", "--json"});
    const QJsonObject shown = QJsonDocument::fromJson(QByteArray::fromStdString(run.out)).object();
    EXPECT_EQ(shown.value("scene").toString(), "Mesa");
    // Indexes count from zero, so Mesa, the second scene, is 1.
    EXPECT_EQ(shown.value("index").toInt(), 1);
    EXPECT_EQ(shown.value("scenes").toArray().size(), 2);
    EXPECT_FALSE(shown.value("locked").toBool());

    server.reset();
    run = camctl({"window"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "no window runs\n");
}

// norq-camctl serve going through the window of this process, asked by a real HTTP client
// (Python's http.client) while this process's event loop serves the socket.
class ServeThroughWindow : public WindowControl {
protected:
    // The base class comes first, so the window's socket is already there when serve starts.
    void SetUp() override {
        WindowControl::SetUp();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("NORQ_USB_BACKEND", "simulated");
        // Without a camera of its own, serve can move one only through the window, so a move that
        // succeeds must have gone that way.
        env.insert("NORQ_SIMULATED_CAMERAS", "0");
        serve.setProcessEnvironment(env);
        token = home() + "/token";
        // Port 0 lets the system pick a free port, so test runs do not collide. The test just
        // names the token file; serve has to write it before the first request reads it.
        serve.start(NORQ_CAMCTL, {"serve", "--listen", "127.0.0.1:0", "--token-file", token});
        // This wait blocks the event loop that serves the socket, so serve must print its address
        // without needing an answer from the window first.
        ASSERT_TRUE(serve.waitForReadyRead(10000));
        // The port is what follows the last colon of the first line printed.
        port = QString::fromUtf8(serve.readLine()).trimmed().section(':', -1);
    }
    void TearDown() override {
        // serve is ended before the base class closes the window's socket.
        serve.terminate();
        serve.waitForFinished(10000);
        WindowControl::TearDown();
    }

    // "STATUS BODY" of one request.
    std::string http(const char* method, const char* path, const char* body) {
        QProcess client;
        client.start("python3",
                     {"-c",
                      "import http.client, sys\n"
                      "c = http.client.HTTPConnection('127.0.0.1', int(sys.argv[1]), timeout=20)\n"
                      "t = open(sys.argv[2]).read().strip()\n"
                      "c.request(sys.argv[3], sys.argv[4], body=sys.argv[5] or None,\n"
                      "          headers={'Authorization': 'Bearer ' + t})\n"
                      "r = c.getresponse()\n"
                      "print(r.status, r.read().decode())",
                      port, token, method, path, body});
        QEventLoop loop;
        QObject::connect(&client, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        return QString::fromUtf8(client.readAllStandardOutput()).trimmed().toStdString();
    }

    QProcess serve;
    // The path of the token file, not the token itself.
    QString token;
    QString port;
};

TEST_F(ServeThroughWindow, PanelsGoThroughTheWindowAndALockedOneRefusesMoves) {
    // A recall by index refers to the classroom selected in the window, so the centre is chosen
    // first.
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    takeWrites();
    EXPECT_EQ(http("POST", "/v1/recall", "{\"index\":1}").substr(0, 3), "200");
    EXPECT_EQ(selection(), "Centro / Aula / Mesa");
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(4, 5), "zoom 6"}));
    // The whole text can be compared because QJsonObject keeps its keys in alphabetical order.
    EXPECT_EQ(http("GET", "/v1/window", ""),
              "200 {\"centre\":\"Centro\",\"classroom\":\"Aula\",\"index\":1,"
              "\"locked\":false,\"moving\":false,\"scene\":\"Mesa\",\"scenes\":[\"Pizarra\","
              "\"Mesa\"],\"status\":{\"kind\":\"atScene\",\"scene\":\"Mesa\","
              "\"text\":\"Cámara en «Mesa»\"}}");

    EXPECT_EQ(http("POST", "/v1/lock", "{\"locked\":true}").substr(0, 3), "200");
    EXPECT_TRUE(state->camera().locked());
    EXPECT_EQ(http("POST", "/v1/move", "{\"axis\":\"pan\",\"steps\":4}"),
              "409 {\"error\":\"the camera is locked in the window\"}");
    EXPECT_EQ(http("POST", "/v1/recall", "{\"index\":0}").substr(0, 3), "409");
    // Neither the move nor the recall refused with 409 reached the camera.
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(http("POST", "/v1/lock", "{\"locked\":false}").substr(0, 3), "200");
    EXPECT_FALSE(state->camera().locked());
}

TEST_F(ServeThroughWindow, ServeKeepsItsConnectionAndFindsAWindowThatComesBack) {
    // Kept as the reference: the window's state does not change in this test, so later answers
    // must be equal to it.
    const std::string selected = http("GET", "/v1/window", "");
    EXPECT_EQ(selected.substr(0, 3), "200") << selected;
    // Past the time the window drops a client that sends nothing.
    QEventLoop idle;
    QTimer::singleShot(remote::ControlServer::kIdleMs + 500, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(http("GET", "/v1/window", ""), selected);

    server.reset();
    EXPECT_EQ(http("GET", "/v1/window", ""), "503 {\"error\":\"no window runs\"}");
    // Without the window serve drives the camera itself: here there is none.
    EXPECT_EQ(http("POST", "/v1/move", "{\"axis\":\"pan\",\"steps\":1}").substr(0, 3), "503");

    // A new server over the same state stands for a window that comes back; serve itself is not
    // restarted and has to find it.
    server.emplace([this](const QJsonObject& request, remote::ControlServer::Reply reply) {
        answerWindowRequest(*state, request, std::move(reply));
    });
    ASSERT_TRUE(server->start());
    takeWrites();
    EXPECT_EQ(http("GET", "/v1/window", ""), selected);
    EXPECT_EQ(http("POST", "/v1/move", "{\"axis\":\"pan\",\"steps\":1}").substr(0, 3), "200");
    EXPECT_EQ(takeWrites().size(), 1u) << "the move went to the window's camera";
}

// Speaks the channel by hand: what a malformed or silent client gets.
class Channel : public WindowControl {
protected:
    // Sends one line and waits for one whole line back, running the event loop because the server
    // is in this thread. The condition is tested before the loop runs, as no new signal comes for
    // data already read in. If the server drops the client, the result is whatever had arrived,
    // perhaps nothing.
    QByteArray exchange(QLocalSocket& socket, const QByteArray& line) {
        socket.write(line);
        QEventLoop loop;
        QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState)
            loop.exec();
        return socket.readLine();
    }
    // Returns void because ASSERT_TRUE needs that; a failure leaves this function but not the test
    // that called it. Blocking is fine here, since the system completes a connection to a
    // listening socket before the server accepts it.
    void connectTo(QLocalSocket& socket) {
        socket.connectToServer(remote::controlSocketPath());
        ASSERT_TRUE(socket.waitForConnected(1000));
    }
};

TEST_F(Channel, MalformedRequestsGetAnErrorAndTheWindowGoesOn) {
    QLocalSocket socket;
    connectTo(socket);
    // One connection carries all of these, so an error must not close it. They cover text that is
    // no JSON, JSON that is no object, an unknown request, values of the wrong type, a fraction of
    // a step and an index beyond the list.
    for (const QByteArray& line :
         {QByteArray("not json\n"), QByteArray("[1,2]\n"), QByteArray("{\"request\":\"fly\"}\n"),
          QByteArray("{\"request\":\"move\",\"axis\":\"pan\",\"steps\":\"5\"}\n"),
          QByteArray("{\"request\":\"move\",\"axis\":\"pan\",\"steps\":1.5}\n"),
          QByteArray("{\"request\":\"recall\",\"index\":99}\n"),
          QByteArray(
              "{\"request\":\"recall\",\"centre\":1,\"classroom\":\"Aula\",\"scene\":\"x\"}\n"),
          QByteArray("{\"request\":\"lock\",\"locked\":\"yes\"}\n")}) {
        const auto answer = remote::fromLine(exchange(socket, line));
        ASSERT_TRUE(answer) << line.toStdString();
        EXPECT_TRUE(answer->contains("error")) << line.toStdString();
    }
    // An unknown key is ignored, and the connection still works after all the errors before it.
    const auto answer =
        remote::fromLine(exchange(socket, "{\"request\":\"window\",\"unknown\":[1]}\n"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->value("ok").toBool());
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Channel, ASilentClientIsDroppedAfterTwoSeconds) {
    QLocalSocket socket;
    connectTo(socket);
    QEventLoop loop;
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    loop.exec();
    EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState);
    // The 100 ms leave room for timers that are not exact and for clocks started at slightly
    // different moments.
    EXPECT_GE(elapsed.elapsed(), remote::ControlServer::kIdleMs - 100);
    // Below the loop's own 5 seconds, so the test passes only if the server's disconnection ended
    // the wait.
    EXPECT_LT(elapsed.elapsed(), 4500);
}

TEST_F(Channel, AClientThatAsksToBeKeptStaysWhileIdleAndBetweenAnswers) {
    QLocalSocket socket;
    connectTo(socket);
    EXPECT_EQ(exchange(socket, "{\"request\":\"keep\"}\n"), "{\"ok\":true}\n");
    // The first round is idle after keep, the second after a normal answer, which must not bring
    // the idle limit back. A disconnection would end the loop early and fail the state check.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QEventLoop loop;
        QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
        QTimer::singleShot(remote::ControlServer::kIdleMs + 500, &loop, &QEventLoop::quit);
        loop.exec();
        ASSERT_EQ(socket.state(), QLocalSocket::ConnectedState);
        EXPECT_TRUE(exchange(socket, "{\"request\":\"window\"}\n").startsWith("{\"centre\""));
    }
}

TEST_F(Channel, ASecondWindowLeavesALiveSocketAloneAndAStaleOneIsReplaced) {
    testing::internal::CaptureStderr();
    // This handler answers a bare ok without scenes, so the array of scenes checked below proves
    // that the first server still holds the socket.
    remote::ControlServer second([](const QJsonObject&, const remote::ControlServer::Reply& reply) {
        reply(remote::okAnswer());
    });
    EXPECT_FALSE(second.start());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Another window"), std::string::npos);
    QLocalSocket socket;
    connectTo(socket);
    EXPECT_TRUE(remote::fromLine(exchange(socket, "{\"request\":\"window\"}\n"))
                    ->value("scenes")
                    .isArray());

    // A window that died leaves its socket file behind, bound to nobody.
    socket.disconnectFromServer();
    server.reset();
    const QByteArray path = QFile::encodeName(remote::controlSocketPath());
    // Made with plain system calls: bind() creates the file and close() leaves it there, as a
    // process that died would.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The zeroed structure supplies the end of the path, since memcpy copies the characters
    // without a terminator.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // bind() fails if the file exists, so this also shows that the closed server had removed its
    // own.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(remote::controlSocketPath()));

    remote::ControlServer next([](const QJsonObject&, const remote::ControlServer::Reply& reply) {
        reply(remote::okAnswer());
    });
    EXPECT_TRUE(next.start());
    // Connecting to the stale file would be refused, so the connection and the ok answer show that
    // the new server took its place.
    QLocalSocket again;
    connectTo(again);
    EXPECT_TRUE(
        remote::fromLine(exchange(again, "{\"request\":\"window\"}\n"))->value("ok").toBool());
}

} // namespace
