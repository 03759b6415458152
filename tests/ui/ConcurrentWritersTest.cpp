// Several programs saving scenes into one classroom at once, as a room panel or a script does
// while the window is open: 8 processes of the tool, and the window's own "Añadir" in a loop
// in this process. Afterwards every scene is in the file, each exactly once.

#include "tests/ui/ContentViewFixture.h"

#include "scenes/SceneFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

constexpr int kWriters = 8;
constexpr int kSavesEach = 50;

// One shell per writer, saving "P<writer>-1" to "P<writer>-<saves>" one after the other and
// stopping at the first failure, so that an exit status names a failed save.
pid_t startWriter(int writer) {
    const std::string script = "i=1; while [ $i -le " + std::to_string(kSavesEach) + " ]; do \"" +
                               std::string(NORQ_CAMCTL) + "\" save Centro Aula P" +
                               std::to_string(writer) +
                               "-$i 2>/dev/null || exit $?; i=$((i+1)); done";
    const char* argv[] = {"/bin/sh", "-c", script.c_str(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        return -1;
    return pid;
}

class ConcurrentWriters : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        qputenv("NORQ_USB_BACKEND", "simulated");
        store("Centro", "Aula", {});
        makeState();
        state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
        takeLines();
    }
    void TearDown() override {
        qunsetenv("NORQ_USB_BACKEND");
        ContentViewTest::TearDown();
    }
};

TEST_F(ConcurrentWriters, EveryScenesIsStoredExactlyOnce) {
    std::vector<pid_t> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.push_back(startWriter(w));
        ASSERT_GT(writers.back(), 0);
    }
    // The window saves until every writer has finished, and at least as many times as one.
    int windowSaves = 0;
    int running = kWriters;
    std::map<pid_t, int> statuses;
    while (running > 0 || windowSaves < kSavesEach) {
        const std::string name = "W-" + std::to_string(++windowSaves);
        toolkit.answerAlert("OK", name);
        state->store().anadirEscena();
        ASSERT_EQ(toolkit.alerts().size(), size_t(windowSaves)) << "a warning after " << name;
        for (pid_t& pid : writers) {
            int status = 0;
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                statuses[pid] = status;
                pid = 0;
                --running;
            }
        }
    }
    for (const auto& [pid, status] : statuses)
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "writer status " << status;

    std::map<QString, int> seen;
    for (const ManualPreset& stored : FileToPreset("Presets/Centro/Aula.presets"))
        ++seen[stored.Name];
    std::vector<std::string> wrong;
    auto expectOnce = [&](const QString& name) {
        if (seen[name] != 1)
            wrong.push_back(name.toStdString() + " x" + std::to_string(seen[name]));
    };
    for (int w = 0; w < kWriters; ++w)
        for (int i = 1; i <= kSavesEach; ++i)
            expectOnce(QStringLiteral("P%1-%2").arg(w).arg(i));
    for (int i = 1; i <= windowSaves; ++i)
        expectOnce(QStringLiteral("W-%1").arg(i));
    EXPECT_EQ(seen.size(), size_t(kWriters * kSavesEach + windowSaves));
    EXPECT_EQ(wrong, std::vector<std::string>());
    // The window's list is the file's, including the scenes the tool saved.
    EXPECT_EQ(state->selection().sceneNames().size(), qsizetype(seen.size()));
}

} // namespace
