// The control socket under load and abuse: a flood past the process's descriptors, a socket
// file removed from outside, more connections than it serves. The clients are other
// processes, so that this process's event loop serves them as the window's would.

#include "remote/ControlListener.h"
#include "remote/ControlChannel.h"
#include "remote/ControlServer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <sys/resource.h>

namespace {

QCoreApplication& application() {
    static int argc = 1;
    static char name[] = "remote_control_listener_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    return *app;
}

// Opens `count` connections at once and holds them until its input ends; prints how many it
// made and, after `settle` seconds, how many the server had closed by then.
const char kHolders[] = R"(
import resource, socket, sys, time
path, count, settle = sys.argv[1], int(sys.argv[2]), float(sys.argv[3])
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
if soft != resource.RLIM_INFINITY and soft < count + 64:
    resource.setrlimit(resource.RLIMIT_NOFILE, (min(count + 64, hard), hard))
held = []
for _ in range(count):
    s = socket.socket(socket.AF_UNIX)
    s.setblocking(False)
    try:
        s.connect(path)
        held.append(s)
    except OSError:
        s.close()
time.sleep(settle)
closed = 0
for s in held:
    try:
        closed += s.recv(1, socket.MSG_DONTWAIT) == b''
    except BlockingIOError:
        pass
    except OSError:
        closed += 1
print(len(held), closed, flush=True)
sys.stdin.read()
)";

// One request; prints the answer line, or nothing after 10 s.
const char kClient[] = R"(
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.settimeout(10)
s.connect(sys.argv[1])
s.sendall(b'{"request":"window"}\n')
print(s.makefile().readline(), end='')
)";

class ControlSocket : public testing::Test {
protected:
    void SetUp() override {
        application();
        ASSERT_TRUE(runtime.isValid());
        savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        server.emplace([](const QJsonObject&, const remote::ControlServer::Reply& reply) {
            reply(remote::okAnswer({{"answered", true}}));
        });
        ASSERT_TRUE(server->start());
    }
    void TearDown() override {
        server.reset();
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
    }

    // Serves the socket for `ms`, or until `until` holds.
    static void serve(int ms, const std::function<bool()>& until = {}) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (elapsed.elapsed() < ms && !(until && until()))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    static void startPython(QProcess& process, const char* script, const QStringList& arguments,
                            std::function<void()> inChild = {}) {
        if (inChild)
            process.setChildProcessModifier(inChild);
        process.start("python3", QStringList{"-c", script} + arguments);
        ASSERT_TRUE(process.waitForStarted());
    }

    // A request as the tool makes it, while this process serves; its answer line.
    QByteArray request(qint64* tookMs = nullptr) {
        QProcess client;
        startPython(client, kClient, {remote::controlSocketPath()});
        QElapsedTimer elapsed;
        elapsed.start();
        serve(15000, [&] { return client.state() == QProcess::NotRunning; });
        if (tookMs)
            *tookMs = elapsed.elapsed();
        return client.readAllStandardOutput();
    }

    QTemporaryDir runtime;
    QByteArray savedRuntime;
    std::optional<remote::ControlServer> server;
};

// More connections than descriptors left: accept fails with EMFILE again and again, and the
// socket still answers once the flood is over.
TEST_F(ControlSocket, AFloodPastTheDescriptorLimitLeavesTheSocketListening) {
#ifdef NORQ_SANITIZED
    GTEST_SKIP() << "out of descriptors, the sanitizers cannot check memory and report it bad";
#endif
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const rlim_t inUse = rlim_t(QDir("/proc/self/fd").entryList(QDir::NoDotAndDotDot).size());
    rlimit low = saved;
    low.rlim_cur = inUse + 40; // fewer than the connections it serves: accept meets EMFILE
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);

    QProcess flood;
    // The flood's own process has the descriptors; this one is short of them.
    startPython(flood, kHolders, {remote::controlSocketPath(), "1500", "1"},
                [saved] { ::setrlimit(RLIMIT_NOFILE, &saved); });
    serve(20000, [&] { return flood.canReadLine(); });
    const QByteArray counts = flood.readLine();
    EXPECT_EQ(counts.split(' ').value(0).toInt(), 1500) << counts.toStdString();
    serve(500);
    EXPECT_TRUE(server->listening());
    EXPECT_TRUE(QFile::exists(remote::controlSocketPath()));

    flood.closeWriteChannel();
    serve(5000, [&] { return flood.state() == QProcess::NotRunning; });
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    qint64 took = 0;
    EXPECT_EQ(request(&took), "{\"answered\":true,\"ok\":true}\n");
    EXPECT_LT(took, 10000);
}

TEST_F(ControlSocket, ASocketFileRemovedFromOutsideIsMadeAgain) {
    ASSERT_TRUE(QFile::remove(remote::controlSocketPath()));
    serve(remote::ControlListener::kFileCheckMs + 500,
          [] { return QFile::exists(remote::controlSocketPath()); });
    EXPECT_TRUE(QFile::exists(remote::controlSocketPath()));
    EXPECT_EQ(request(), "{\"answered\":true,\"ok\":true}\n");
}

// Past the limit a connection is closed as soon as it is taken, not left to time out; the
// ones within it stay until they are idle too long.
TEST_F(ControlSocket, ConnectionsBeyondTheLimitAreClosedAtOnce) {
    QProcess holders;
    startPython(holders, kHolders, {remote::controlSocketPath(), "100", "1"});
    serve(10000, [&] { return holders.canReadLine(); });
    const QList<QByteArray> counts = holders.readLine().trimmed().split(' ');
    ASSERT_EQ(counts.size(), 2);
    EXPECT_EQ(counts[0].toInt(), 100);
    EXPECT_EQ(counts[1].toInt(), 100 - remote::ControlListener::kMaxConnections);
    holders.closeWriteChannel();
    serve(5000, [&] { return holders.state() == QProcess::NotRunning; });
    EXPECT_EQ(request(), "{\"answered\":true,\"ok\":true}\n");
}

} // namespace
