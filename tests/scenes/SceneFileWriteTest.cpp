// Writers' temporaries: never content, and gone after the next write unless a live writer
// holds one; and a save killed at any point leaves the old file or the new one.

#include "SceneStoreFixture.h"

#include "scenes/SceneFile.h"
#include "scenes/SceneFileWrite.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QString kFolder = QStringLiteral("Presets/Centro");
const QString kClassroom = kFolder + "/Aula.presets";

const ManualPreset kScene{"Vista", "", "", "", 1, 2, 3};

QStringList temporaries(const QString& folder) {
    QStringList found;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        if (scenes::isWriteTemporary(name))
            found.append(name);
    return found;
}

struct NameCase {
    const char* name;
    bool temporary;
};

class TemporaryNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryNames, AreTheWritersOwnOnly) {
    EXPECT_EQ(scenes::isWriteTemporary(GetParam().name), GetParam().temporary);
}

INSTANTIATE_TEST_SUITE_P(Table, TemporaryNames,
                         ::testing::Values(NameCase{"Aula.presets.A1b2C3", true},
                                           NameCase{"Aula 1.presets.zzzzzz", true},
                                           NameCase{"Aula.presets.damaged.Xy12Ab", true},
                                           NameCase{"Aula.presets.damaged-3.Xy12Ab", true},
                                           NameCase{"Aula.presets", false},
                                           NameCase{"Aula.presets.damaged", false},
                                           NameCase{"Aula.presets.A1b2C", false},
                                           NameCase{"Aula.presets.A1b2C3D", false},
                                           NameCase{"Aula.presets.A1-2C3", false},
                                           NameCase{"notas.txt.A1b2C3", false},
                                           NameCase{".presets.A1b2C3", false}));

class WriteTemporaries : public SceneStoreTest {
protected:
    void SetUp() override {
        SceneStoreTest::SetUp();
        makeFolder(kFolder);
    }
    // A temporary made `ageSeconds` ago, held by an flock as a live writer holds its own
    // when `held`; the descriptor stays open until the test ends.
    void leave(const QString& name, time_t ageSeconds, bool held) {
        const QByteArray path = QFile::encodeName(inDocuments(kFolder + '/' + name));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "part", 4), 4);
        if (held) {
            ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        }
        const timespec times[2] = {{std::time(nullptr) - ageSeconds, 0},
                                   {std::time(nullptr) - ageSeconds, 0}};
        ASSERT_EQ(::futimens(fd, times), 0);
        open.push_back(fd);
    }
    void TearDown() override {
        for (const int fd : open)
            ::close(fd);
        SceneStoreTest::TearDown();
    }
    std::vector<int> open;
};

TEST_F(WriteTemporaries, TheNextWriteRemovesThoseNoLiveWriterHolds) {
    leave("Aula.presets.Dead01", 0, false);            // its writer was killed just now
    leave("Otra.presets.damaged.Dead02", 0, false);    // a copy's writer, likewise
    leave("Aula.presets.Live01", 0, true);             // another writer is working on it
    leave("Aula.presets.Stuck1", 120, true);           // held, but for over a minute
    writeBytes(kFolder + "/notas.txt.Other1", "kept"); // not a temporary of this program
    ASSERT_TRUE(PresetToFile(kClassroom, {kScene}));
    EXPECT_EQ(temporaries(inDocuments(kFolder)), QStringList({"Aula.presets.Live01"}));
    EXPECT_TRUE(exists(kFolder + "/notas.txt.Other1"));
    EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>({kScene}));
}

// The write of a list long enough to take a while, killed 200 times at random points of its
// run: every read in between gives the file as it was or as the killed write would have left
// it, and the next write leaves no temporary.
TEST_F(WriteTemporaries, ASaveKilledAnywhereLeavesTheOldFileOrTheNew) {
    const QList<ManualPreset> lists[2] = {QList<ManualPreset>(400, kScene),
                                          QList<ManualPreset>(401, kScene)};
    ASSERT_TRUE(PresetToFile(kClassroom, lists[0]));
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(PresetToFile(kClassroom, lists[1]));
    const auto oneWrite = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);

    std::mt19937 random(24);
    int leftBehind = 0;
    for (int round = 0; round < 200; ++round) {
        const QList<ManualPreset>& next = lists[round % 2];
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(PresetToFile(kClassroom, next) ? 0 : 1);
        std::this_thread::sleep_for(std::chrono::microseconds(
            random() % std::max<long>(1, long(oneWrite.count() * 3 / 2))));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const QList<ManualPreset> read = FileToPreset(kClassroom);
        ASSERT_TRUE(read == lists[0] || read == lists[1])
            << "round " << round << ": " << read.size() << " scenes";
        leftBehind += int(temporaries(inDocuments(kFolder)).size());
    }
    ASSERT_TRUE(PresetToFile(kClassroom, lists[0]));
    EXPECT_EQ(temporaries(inDocuments(kFolder)), QStringList());
    // Not a requirement, only a sign that the kills came inside the write as well.
    std::printf("temporaries left by killed writes before the next write: %d\n", leftBehind);
}

} // namespace
