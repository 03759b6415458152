// The time from a release to the stop reaching the camera, against its floor, two ways:
// the window (a held button's release, on the camera thread, to the simulated camera's
// SET_CUR of speed 0; floor: an empty request's round trip through the camera thread) and
// the HTTP API (POST /v1/stop to its answer, which comes once the stop was written; floor:
// a request for an endpoint that does not exist).

#include "camera/usb/SimulatedCamera.h"
#include "ui/CameraControl.h"
#include "ui/HoldToMove.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sorts its own copy, so the caller's samples keep their order. The rank is rounded down, with no
// interpolation: for 50 values, p 0.95 gives 0.95 * 49 = 46.55, so index 46, and p 1.0 gives index
// 49, the maximum. No values gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1))];
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-34s p50 %.3f ms  p95 %.3f ms  max %.3f ms  (%zu)\n", what, percentile(ms, 0.5),
                percentile(ms, 0.95), percentile(ms, 1.0), ms.size());
}

// Runs the event loop until `done` or `ms` pass.
bool spinUntil(const std::function<bool()>& done, int ms) {
    QElapsedTimer timer;
    timer.start();
    // The loop must keep turning, because replies and posted callbacks reach this thread through
    // it. A condition that already holds returns without processing any event.
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    // Asked once more, so a condition met during the last pass still counts as success after the
    // time has run out.
    return done();
}

void window(int count) {
    usb::SimulatedHost host;
    auto camera = usb::SimulatedCamera::otherWebcam(1);
    camera->addRelativeControls();
    camera->setKeepsLog(false);
    host.cameras.push_back(camera);
    CameraControl control(host);
    control.setLocked(false);
    control.startCameraThread();
    HoldToMove hold(control, Move::Right, HoldToMove::Steps::Own);
    std::vector<double> stops, floor;
    for (int i = 0; i < count; ++i) {
        // Each round waits for the camera to be moving before it releases, so that the sample
        // times the end of a running move.
        hold.press();
        if (!spinUntil([&] { return camera->moving(); }, 2000)) {
            std::fprintf(stderr, "the hold did not start a move\n");
            return;
        }
        const auto released = Clock::now();
        hold.release();
        spinUntil([&] { return !camera->moving(); }, 2000);
        // The sample ends at the time recorded with the camera's last speed write, not when the
        // loop above noticed the stop, so polling adds nothing to it.
        stops.push_back(
            std::chrono::duration<double, std::milli>(camera->speedWrites().back().at - released)
                .count());
        bool back = false;
        const auto posted = Clock::now();
        // Unlike the stop's sample, this one ends only when the callback has run and the loop here
        // has seen it.
        control.readPosition(CameraControl::Asker::Remote,
                             [&](const CameraResult<ScenePosition>&) { back = true; });
        spinUntil([&] { return back; }, 2000);
        floor.push_back(std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
    }
    report("window: release to SET_CUR 0", stops);
    report("floor: a read's round trip", floor);
}

void http(int count) {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The server gets a temporary home and runtime directory, which are removed when this function
    // returns.
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("NORQ_USB_BACKEND", "simulated");
    env.insert("NORQ_SIMULATED_CAMERAS", "0");
    env.insert("NORQ_SIMULATED_CONTINUOUS_WEBCAMS", "1");
    QProcess serve;
    serve.setProcessEnvironment(env);
    const QString tokenFile = home.filePath("token");
    // Port 0 lets the system choose a free port, so the real one has to be read from the server's
    // first line of output.
    serve.start(NORQ_CAMCTL, {"serve", "--listen", "127.0.0.1:0", "--token-file", tokenFile});
    if (!serve.waitForReadyRead(10000)) {
        std::fprintf(stderr, "serve did not start: %s\n", serve.readAllStandardError().constData());
        return;
    }
    const QString port = QString::fromUtf8(serve.readLine()).trimmed().section(':', -1);
    QFile file(tokenFile);
    file.open(QIODevice::ReadOnly);
    const QByteArray token = file.readAll().trimmed();
    QNetworkAccessManager network;
    // Returns the HTTP status and the milliseconds from sending to the finished reply. The status
    // is 0 when no HTTP answer came, as on a refused connection.
    auto post = [&](const QString& path, const QByteArray& body) {
        QNetworkRequest request(QUrl("http://127.0.0.1:" + port + path));
        request.setRawHeader("Authorization", "Bearer " + token);
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const auto sent = Clock::now();
        QNetworkReply* reply = network.post(request, body);
        spinUntil([&] { return reply->isFinished(); }, 5000);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->deleteLater();
        return std::pair(status, ms);
    };
    std::vector<double> stops, floor;
    for (int i = 0; i < count; ++i) {
        // A move comes before every stop, so there is one to end.
        if (post("/v1/move", R"({"axis": "pan", "speed": 0.5})").first != 200) {
            std::fprintf(stderr, "POST /v1/move failed\n");
            break;
        }
        const auto [status, ms] = post("/v1/stop", "{}");
        // Only successful stops are counted, so the two sample counts in the report can differ.
        if (status == 200)
            stops.push_back(ms);
        // Same client, token and body as the stop, so only the path and the server's handling of
        // it differ.
        floor.push_back(post("/v1/nothing", "{}").second);
    }
    serve.terminate();
    serve.waitForFinished(10000);
    report("HTTP: POST /v1/stop to its answer", stops);
    report("floor: 404 of /v1/nothing", floor);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // Rounds for both measurements: 50 by default, and at least 1, which is also what text that is
    // not a number gives.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    window(count);
    http(count);
    return 0;
}
