// norq-camctl serve under load: 16 clients, each on its own keep-alive connection, send 1,000
// requests between them in a row; prints p50 and p99 of GET /v1/position (the simulated
// camera read) beside the floor measured in the same run, an authorised GET of an endpoint
// that does not exist (the server's own cost: parsing, token check, answer).
//
// Usage: bench_http_api [REQUESTS] (default 1000)

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr int kClients = 16;

struct Load {
    std::vector<double> milliseconds;
    int failures = 0;
};

// One client: its requests in a row on one connection, each timed from send to last byte.
void client(const QString& url, const QByteArray& token, int count, Load& load, std::mutex& lock) {
    // Made inside the client's thread, because a manager may be used only in the thread it lives
    // in. Keeping it for all the requests lets it reuse the connection.
    QNetworkAccessManager manager;
    std::vector<double> times;
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // With parentheses instead of braces this would declare a function.
        QNetworkRequest request{QUrl(url)};
        request.setRawHeader("Authorization", "Bearer " + token);
        const auto start = std::chrono::steady_clock::now();
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Ends the wait after 30 seconds; the reply is then still unfinished and counts as a
        // failure below. With the loop as its context, the timer does nothing once the loop is
        // gone.
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->readAll();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        // Adds 0 or 1. 404 is the answer expected from the floor endpoint; a request that got no
        // HTTP answer has status 0 and fails.
        failures += !reply->isFinished() || (status != 200 && status != 404);
        reply->deleteLater();
    }
    // The times are merged once, at the end, so that clients never wait for the lock between timed
    // requests.
    std::lock_guard guard(lock);
    load.milliseconds.insert(load.milliseconds.end(), times.begin(), times.end());
    load.failures += failures;
}

Load run(const QString& url, const QByteArray& token, int requests) {
    Load load;
    std::mutex lock;
    std::vector<std::thread> clients;
    // The remainder goes to the first clients: 1000 requests are 63 for each of the first 8 and 62
    // for the other 8.
    for (int n = 0; n < kClients; ++n)
        clients.emplace_back(client, url, token, requests / kClients + (n < requests % kClients),
                             std::ref(load), std::ref(lock));
    // Joined before the sort, as the threads write into these local variables.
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

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    // At least one request for each client.
    const int requests = argc > 1 ? std::max(kClients, std::atoi(argv[1])) : 1000;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.path());
    env.insert("NORQ_USB_BACKEND", "simulated");
    QProcess serve;
    serve.setProcessEnvironment(env);
    const QString tokenFile = home.filePath("token");
    // Port 0 lets the system pick a free one, which is read back from the server's first line.
    serve.start(NORQ_CAMCTL, {"serve", "--listen", "127.0.0.1:0", "--token-file", tokenFile});
    if (!serve.waitForReadyRead(10000)) {
        std::fprintf(stderr, "serve did not start: %s\n", serve.readAllStandardError().constData());
        return 1;
    }
    const QString port = QString::fromUtf8(serve.readLine()).trimmed().section(':', -1);
    // Read only after that first line, since the folder is new and holds no token before the
    // server runs.
    QFile file(tokenFile);
    file.open(QIODevice::ReadOnly);
    const QByteArray token = file.readAll().trimmed();
    const QString base = "http://127.0.0.1:" + port;

    // One load after the other, so that they do not slow each other.
    const Load floor = run(base + "/v1/nothing", token, requests);
    const Load position = run(base + "/v1/position", token, requests);
    serve.terminate();
    serve.waitForFinished(10000);

    std::printf("%d requests from %d clients, one connection each\n", requests, kClients);
    std::printf("GET /v1/position  p50 %.3f ms  p99 %.3f ms  failures %d\n",
                percentile(position.milliseconds, 0.50), percentile(position.milliseconds, 0.99),
                position.failures);
    std::printf("floor (404)       p50 %.3f ms  p99 %.3f ms  failures %d\n",
                percentile(floor.milliseconds, 0.50), percentile(floor.milliseconds, 0.99),
                floor.failures);
    const double floor99 = percentile(floor.milliseconds, 0.99);
    if (floor99 > 0)
        std::printf("p99 ratio to the floor: %.2f\n",
                    percentile(position.milliseconds, 0.99) / floor99);
    // One failed request in either load is enough for a non-zero exit status.
    return position.failures + floor.failures == 0 ? 0 : 1;
}
