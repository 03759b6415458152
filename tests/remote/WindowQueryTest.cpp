// norq-camctl's end of the control channel against a window played by a thread: what the
// tool makes of a window that answers, goes silent mid-line, answers garbage or is absent,
// and of a control folder it may not trust.

#include "remote/WindowQuery.h"
#include "remote/CameraOwnership.h"
#include "remote/ControlChannel.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Returns one shared static struct, overwritten by the next call, so the reference goes straight
// into a bind() or connect() and is not kept. The thread of a PlayedWindow never calls this.
const sockaddr_un& address(const QByteArray& path) {
    static sockaddr_un address;
    // Clears what an earlier, longer path left behind; the zero bytes also end the path copied
    // below.
    address = {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// A window that takes one connection, reads the request line and sends `reply` in the
// pieces given, then closes.
class PlayedWindow {
public:
    PlayedWindow(const QByteArray& path, std::vector<std::string> reply) {
        listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The socket listens before the thread exists, so a client that connects right after
        // construction waits in the backlog even if accept() has not run yet.
        bound = ::bind(listener, reinterpret_cast<const sockaddr*>(&address(path)),
                       sizeof(sockaddr_un)) == 0 &&
                ::listen(listener, 1) == 0;
        if (bound)
            thread = std::thread([this, reply = std::move(reply)] { serve(reply); });
    }
    // Joining waits for serve(), which returns only after a client has connected. A test whose
    // query does not connect must therefore connect by itself first.
    ~PlayedWindow() {
        if (thread.joinable())
            thread.join();
        ::close(listener);
    }
    bool bound = false;
    std::string request; // what came, read once the thread is done

    // Joining makes `request` readable here without a race, and leaves the destructor nothing to
    // join.
    void finish() {
        if (thread.joinable())
            thread.join();
    }

private:
    void serve(const std::vector<std::string>& reply) {
        const int connection = ::accept(listener, nullptr, nullptr);
        if (connection < 0)
            return;
        char c;
        // Each byte is appended before it is tested, so `request` keeps its line end: "x\n" is
        // stored as "x\n". The end of the stream or a read error stops the loop too, with whatever
        // had come.
        while (::read(connection, &c, 1) == 1 && (request += c, c != '\n')) {
        }
        for (const std::string& piece : reply) {
            if (::write(connection, piece.data(), piece.size()) != ssize_t(piece.size()))
                break;
            // The pause lets the pieces reach the client as separate reads, so it has to join them
            // itself.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::close(connection);
    }

    int listener = -1;
    std::thread thread;
};

class WindowQuery : public testing::Test {
protected:
    // The old values are saved before both variables are pointed at this test's own temporary
    // folder, since TearDown puts them back.
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        savedLock = qgetenv("NORQ_OWNER_LOCK_FOLDER");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("NORQ_OWNER_LOCK_FOLDER", QFile::encodeName(runtime.path()));
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", saved);
        qputenv("NORQ_OWNER_LOCK_FOLDER", savedLock);
    }
    // Worked out on each call, so it follows the environment SetUp has set. The folder does not
    // exist until a test makes it.
    QByteArray folder() const { return QFile::encodeName(remote::controlFolder()); }
    QByteArray socketPath() const { return QFile::encodeName(remote::controlSocketPath()); }

    QTemporaryDir runtime;
    QByteArray saved, savedLock;
};

const QJsonObject kRecall{{"request", "recall"}, {"centre", "Norte"}, {"scene", "Pizarra"}};

// One case: what the played window sends, and the refusal and error text the answer must then
// carry.
struct Reply {
    const char* what;
    std::vector<std::string> pieces;
    remote::Refusal refusal;
    const char* error; // "" for an answer that says ok
};

TEST_F(WindowQuery, TheWindowsAnswerOrWhyThereIsNone) {
    // In the second case the pieces join to the same line as in the first, and the {"later":1}
    // after the line end must not disturb it. Half a line and no line at all give the same Busy
    // refusal.
    const Reply cases[] = {
        {"one line", {"{\"ok\":true,\"scene\":\"Pizarra\"}\n"}, remote::Refusal::None, ""},
        {"a line in pieces",
         {"{\"ok\":tr", "ue,\"scene\":", "\"Pizarra\"}\n{\"later\":1}\n"},
         remote::Refusal::None,
         ""},
        {"a refusal",
         {"{\"error\":\"the camera is locked\",\"refusal\":\"locked\"}\n"},
         remote::Refusal::Locked,
         "the camera is locked"},
        {"garbage", {"not json\n"}, remote::Refusal::BadRequest, "the window's answer is not JSON"},
        {"closed mid-line",
         {"{\"ok\":tr"},
         remote::Refusal::Busy,
         "the window took the request but did not answer"},
        {"closed at once",
         {},
         remote::Refusal::Busy,
         "the window took the request but did not answer"},
    };
    ASSERT_EQ(::mkdir(folder().constData(), 0700), 0);
    // Every round binds the same path. Closing a socket leaves its file in place and bind() fails
    // on an existing one, hence the unlink; in the first round there is nothing to remove.
    for (const Reply& each : cases) {
        ::unlink(socketPath().constData());
        PlayedWindow window(socketPath(), each.pieces);
        ASSERT_TRUE(window.bound) << each.what;
        const auto answer = remote::queryWindow(kRecall);
        window.finish();
        // An empty result would mean that no window was found; even garbage or a silent close must
        // give an answer.
        ASSERT_TRUE(answer) << each.what;
        EXPECT_EQ(remote::refusalOf(*answer), each.refusal) << each.what;
        EXPECT_EQ(remote::errorOf(*answer).toStdString(), each.error) << each.what;
        if (each.refusal == remote::Refusal::None) {
            EXPECT_EQ(answer->value("scene").toString(), "Pizarra") << each.what;
        }
        EXPECT_EQ(window.request, remote::toLine(kRecall).toStdString()) << each.what;
    }
}

TEST_F(WindowQuery, NoWindowLeavesTheWorkToTheToolUnlessOneOwnsTheCamera) {
    // No control folder: no window ever ran here.
    EXPECT_FALSE(remote::queryWindow(kRecall));
    // A folder whose socket nobody serves (a window that died).
    ASSERT_EQ(::mkdir(folder().constData(), 0700), 0);
    // Bound but never listening, then closed: the socket file stays and a connection to it is
    // refused.
    const int gone = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(gone, reinterpret_cast<const sockaddr*>(&address(socketPath())),
                     sizeof(sockaddr_un)),
              0);
    ::close(gone);
    EXPECT_FALSE(remote::queryWindow(kRecall));

    // The dead socket is still in place, so the claim is the only difference from the query above,
    // which gave no answer.
    remote::CameraOwnership owner;
    QString why;
    ASSERT_TRUE(owner.claim(why)) << why.toStdString();
    const auto answer = remote::queryWindow(kRecall);
    ASSERT_TRUE(answer);
    EXPECT_EQ(remote::refusalOf(*answer), remote::Refusal::WindowOwns);
}

TEST_F(WindowQuery, AFolderOthersCouldWriteIsNotAsked) {
    ASSERT_EQ(::mkdir(folder().constData(), 0700), 0);
    // mkdir() cuts its mode by the umask (0770 under 022 becomes 0750), so the group's write bit
    // is set separately.
    ASSERT_EQ(::chmod(folder().constData(), 0770), 0);
    PlayedWindow window(socketPath(), {"{\"ok\":true}\n"});
    const auto answer = remote::queryWindow(kRecall);
    ASSERT_TRUE(answer);
    EXPECT_EQ(remote::refusalOf(*answer), remote::Refusal::Busy);
    EXPECT_EQ(remote::errorOf(*answer).toStdString(),
              "the window was not asked: " + folder().toStdString() +
                  " is not a private folder of this user");
    // The played window is still waiting: nothing was sent to it.
    const int nudge = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::connect(nudge, reinterpret_cast<const sockaddr*>(&address(socketPath())),
                        sizeof(sockaddr_un)),
              0);
    ASSERT_EQ(::write(nudge, "x\n", 2), 2);
    // The nudge is closed only after this, because serve() still writes its reply to it, and a
    // write to a closed peer raises SIGPIPE.
    window.finish();
    ::close(nudge);
    // The window accepts a single connection. Had queryWindow() connected, that one would have
    // been taken and the nudge's line would not be here.
    EXPECT_EQ(window.request, "x\n");
}

} // namespace
