// norq-camctl serve under load, with a window (norq-control, offscreen) and without: 16
// clients, each on its own keep-alive connection, send a load of requests between them; p50
// and p99 of GET /v1/position and POST /v1/recall are set beside the floor, an authorised
// request of the same method and body to an endpoint that does not exist on the same server
// (the server's own cost: parsing, token check, answer). Each round measures every load and its
// floor back to back, the one first in one round and the other first in the next, so a busy machine
// slows both alike; the figures are each round's ratio, min/median/max over the rounds.
//
// Usage: bench_http_api [ROUNDS] [REQUESTS PER LOAD] (default 10 and 1000)

#include "bench/Spread.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 16;
const QByteArray kRecallBody = R"({"centre":"Centro","classroom":"Aula","scene":"Mesa"})";

struct Load {
    std::vector<double> milliseconds;
    int failures = 0;
};

struct Target {
    QString url;
    QByteArray body; // POST with this body; empty: GET
};

// One client: its requests in a row on one connection, each timed from send to last byte.
void client(const Target& target, const QByteArray& token, int count, Load& load,
            std::mutex& lock) {
    QNetworkAccessManager manager;
    std::vector<double> times;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        QNetworkRequest request{QUrl(target.url)};
        request.setRawHeader("Authorization", "Bearer " + token);
        if (!target.body.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        const auto start = std::chrono::steady_clock::now();
        QNetworkReply* reply =
            target.body.isEmpty() ? manager.get(request) : manager.post(request, target.body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->readAll();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        failures += !reply->isFinished() || (status != 200 && status != 404);
        reply->deleteLater();
    }
    std::lock_guard guard(lock);
    load.milliseconds.insert(load.milliseconds.end(), times.begin(), times.end());
    load.failures += failures;
}

Load run(const Target& target, const QByteArray& token, int requests) {
    Load load;
    std::mutex lock;
    std::vector<std::thread> clients;
    for (int n = 0; n < kClients; ++n)
        clients.emplace_back(client, target, token, requests / kClients + (n < requests % kClients),
                             std::ref(load), std::ref(lock));
    for (std::thread& thread : clients)
        thread.join();
    std::sort(load.milliseconds.begin(), load.milliseconds.end());
    return load;
}

// Expects ascending values. 1000 of them at 0.50 give index 500; the cap keeps p = 1 inside the
// vector.
double percentile(const std::vector<double>& sorted, double p) {
    return sorted.empty() ? 0
                          : sorted[std::min(sorted.size() - 1, size_t(p * double(sorted.size())))];
}

// A home of its own: its store (one classroom of two scenes of the default camera), its
// runtime folder and its owner lock, so the two set-ups never see each other's window.
class Home {
public:
    Home() {
        env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", folder.path());
        env.insert("XDG_RUNTIME_DIR", folder.path());
        env.insert("NORQ_OWNER_LOCK_FOLDER", folder.path());
        env.insert("NORQ_USB_BACKEND", "simulated");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.remove("XDG_CONFIG_HOME");
        const QString centre = folder.filePath("Documents/Presets/Centro");
        QDir().mkpath(centre);
        QString error;
        const auto text =
            scenes::encipherSceneJson(scenesToJsonText({{"Pizarra", {}, {}, {}, 5, 10, 100},
                                                        {"Mesa", {}, {}, {}, 3, -20, 0}}),
                                      error);
        QFile file(centre + "/Aula.presets");
        written = text && file.open(QIODevice::WriteOnly) && file.write(text->toUtf8()) > 0;
    }

    QTemporaryDir folder;
    QProcessEnvironment env;
    bool written = false;
};

// serve in `home`, after the window when there is one; nothing when it does not start.
struct Served {
    std::unique_ptr<QProcess> window;
    std::unique_ptr<QProcess> serve;
    QString base;
    QByteArray token;

    ~Served() {
        for (QProcess* process : {serve.get(), window.get()}) {
            if (!process)
                continue;
            process->terminate();
            process->waitForFinished(10000);
        }
    }
};

bool startServe(Home& home, bool withWindow, Served& served) {
    if (withWindow) {
        served.window = std::make_unique<QProcess>();
        served.window->setProcessEnvironment(home.env);
        served.window->start(NORQ_CONTROL, {});
        served.window->waitForStarted(10000);
        for (int tries = 0;; ++tries) {
            QProcess ask;
            ask.setProcessEnvironment(home.env);
            ask.start(NORQ_CAMCTL, {"window"});
            ask.waitForFinished(10000);
            if (ask.exitCode() == 0)
                break;
            if (tries > 150 || served.window->state() != QProcess::Running) {
                std::fprintf(stderr, "the window did not start\n");
                return false;
            }
            QThread::msleep(200);
        }
    }
    served.serve = std::make_unique<QProcess>();
    served.serve->setProcessEnvironment(home.env);
    const QString tokenFile = home.folder.filePath("token");
    served.serve->start(NORQ_CAMCTL,
                        {"serve", "--listen", "127.0.0.1:0", "--token-file", tokenFile});
    if (!served.serve->waitForReadyRead(10000)) {
        std::fprintf(stderr, "serve did not start: %s\n",
                     served.serve->readAllStandardError().constData());
        return false;
    }
    served.base = "http://127.0.0.1:" +
                  QString::fromUtf8(served.serve->readLine()).trimmed().section(':', -1);
    QFile file(tokenFile);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    served.token = file.readAll().trimmed();
    return true;
}

struct Series {
    const char* name;
    Served* served;
    Target target;
    std::vector<double> p50 = {}, p99 = {}, floor50 = {}, floor99 = {};
    int failures = 0;
};

void say(const char* what, const std::vector<double>& ratios) {
    const bench::Spread s = bench::spread(ratios);
    std::printf("  %s ratio  min %.2f  median %.2f  max %.2f\n", what, s.minimum, s.median,
                s.maximum);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const int requests = argc > 2 ? std::max(kClients, std::atoi(argv[2])) : 1000;
    Home windowHome, aloneHome;
    if (!windowHome.written || !aloneHome.written) {
        std::fprintf(stderr, "cannot write the scene store\n");
        return 1;
    }
    Served withWindow, alone;
    if (!startServe(windowHome, true, withWindow) || !startServe(aloneHome, false, alone))
        return 1;

    std::vector<Series> series = {
        {"window: GET /v1/position", &withWindow, {withWindow.base + "/v1/position", {}}},
        {"window: POST /v1/recall", &withWindow, {withWindow.base + "/v1/recall", kRecallBody}},
        {"alone:  GET /v1/position", &alone, {alone.base + "/v1/position", {}}},
        {"alone:  POST /v1/recall", &alone, {alone.base + "/v1/recall", kRecallBody}},
    };
    // A first round uncounted: connections made, caches and the window's camera warm.
    for (Series& each : series) {
        run(each.target, each.served->token, requests / 4);
        run({each.served->base + "/v1/nothing", each.target.body}, each.served->token,
            requests / 4);
    }
    for (int round = 0; round < rounds; ++round) {
        for (Series& each : series) {
            // The same method and body: a POST's body is part of what the server reads.
            const Target floor{each.served->base + "/v1/nothing", each.target.body};
            Load project, floorLoad;
            if (round % 2 == 0) {
                project = run(each.target, each.served->token, requests);
                floorLoad = run(floor, each.served->token, requests);
            } else {
                floorLoad = run(floor, each.served->token, requests);
                project = run(each.target, each.served->token, requests);
            }
            each.p50.push_back(percentile(project.milliseconds, 0.50));
            each.p99.push_back(percentile(project.milliseconds, 0.99));
            each.floor50.push_back(percentile(floorLoad.milliseconds, 0.50));
            each.floor99.push_back(percentile(floorLoad.milliseconds, 0.99));
            each.failures += project.failures + floorLoad.failures;
        }
    }

    std::printf("%d rounds of %d requests from %d clients, one connection each; floor: the "
                "same method and body to a missing endpoint (404) on the same server\n",
                rounds, requests, kClients);
    int failures = 0;
    for (const Series& each : series) {
        const bench::Spread p50 = bench::spread(each.p50), p99 = bench::spread(each.p99);
        const bench::Spread f50 = bench::spread(each.floor50), f99 = bench::spread(each.floor99);
        std::printf("%s  p50 %.3f ms (floor %.3f)  p99 %.3f ms (floor %.3f)  failures %d\n",
                    each.name, p50.median, f50.median, p99.median, f99.median, each.failures);
        say("p50", bench::ratios(each.p50, each.floor50));
        say("p99", bench::ratios(each.p99, each.floor99));
        failures += each.failures;
    }
    return failures == 0 ? 0 : 1;
}
