// A classroom file that is there but cannot be read refuses every change that would rewrite
// it, and the entry stays as it was: its bytes, its kind, its permissions.

#include "ArchiveBuilder.h"
#include "SceneStoreFixture.h"

#include "scenes/SceneArchive.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreEditing.h"
#include "scenes/StoreTrash.h"
#include "scenes/StoreUpkeep.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kFile = QStringLiteral("Presets/Norte/Aula.presets");

// What a file that cannot be read is made of, put where the classroom file was.
struct Unreadable {
    const char* name;
    std::function<void(const QByteArray& path)> make;
    bool needsNonRoot = false; // root reads through any permission
};

const Unreadable kUnreadable[] = {
    {"Fifo", [](const QByteArray& path) { ASSERT_EQ(::mkfifo(path.constData(), 0644), 0); }},
    {"LinkToDevZero",
     [](const QByteArray& path) { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); }},
    {"Folder", [](const QByteArray& path) { ASSERT_EQ(::mkdir(path.constData(), 0755), 0); }},
    {"Oversized",
     [](const QByteArray& path) {
         QFile file(QFile::decodeName(path));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         ASSERT_TRUE(file.resize(scenes::kMaxSceneFileBytes + 1)); // sparse: no disk used
     }},
    {"NotSceneData",
     [](const QByteArray& path) {
         QFile file(QFile::decodeName(path));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("not enciphered scenes");
     }},
    {"NoPermission",
     [](const QByteArray& path) {
         QFile file(QFile::decodeName(path));
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write(QByteArray(40, 'A'));
         file.close();
         ASSERT_EQ(::chmod(path.constData(), 0), 0);
     },
     true},
};

// The entry as lstat and, for a regular file, its bytes show it.
std::string entryState(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0)
        return "missing";
    std::string state = std::to_string(info.st_mode) + " " + std::to_string(info.st_size);
    if (S_ISLNK(info.st_mode)) {
        char target[256] = {};
        state += " -> " + std::string(target, size_t(::readlink(path.constData(), target, 255)));
    } else if (S_ISREG(info.st_mode) && info.st_size < 1024) {
        QFile file(QFile::decodeName(path));
        if (file.open(QIODevice::ReadOnly))
            state += " " + file.readAll().toHex().toStdString();
    }
    return state;
}

// Every change that rewrites the classroom's file, starting from a catalogue that holds the
// scene the window would show (it may have been read before the file became unreadable).
struct Change {
    const char* name;
    std::function<scenes::StoreResult(SceneCatalogue&)> apply;
};

const ManualPreset kScene{"Pizarra", "", "", "", 1, 2, 3};

const Change kChanges[] = {
    {"AddScene", [](SceneCatalogue& c) { return scenes::addScene(c, "Norte", "Aula", kScene); }},
    {"RemoveScene", [](SceneCatalogue& c) { return scenes::removeScene(c, "Norte", "Aula", 0); }},
    {"ReplaceScene",
     [](SceneCatalogue& c) { return scenes::replaceScene(c, "Norte", "Aula", 0, kScene); }},
    {"RenameScene",
     [](SceneCatalogue& c) { return scenes::renameScene(c, "Norte", "Aula", 0, "Otra"); }},
    {"MoveScene", [](SceneCatalogue& c) { return scenes::moveScene(c, "Norte", "Aula", 0, 0); }},
    {"AddClassroom", [](SceneCatalogue& c) { return scenes::addClassroom(c, "Norte", "Aula"); }},
};

class UnreadableClassroom : public SceneStoreTest,
                            public ::testing::WithParamInterface<std::tuple<Unreadable, Change>> {
protected:
    QByteArray path() const { return QFile::encodeName(inDocuments(kFile)); }
    void makeUnreadable(const Unreadable& kind) {
        if (kind.needsNonRoot && ::geteuid() == 0)
            GTEST_SKIP() << "root reads any file; the tool's test runs this as another user";
        makeFolder("Presets/Norte");
        kind.make(path());
    }
};

TEST_P(UnreadableClassroom, RefusesTheChangeAndLeavesTheFile) {
    const auto& [kind, change] = GetParam();
    makeUnreadable(kind);
    if (HasFatalFailure() || IsSkipped())
        return;
    const std::string before = entryState(path());
    SceneCatalogue catalogue;
    catalogue["Norte"]["Aula"] = {kScene};
    const scenes::StoreResult result = change.apply(catalogue);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.changedOutside);
    EXPECT_TRUE(result.reason.startsWith(QFile::decodeName(path()) + " cannot be read"))
        << result.reason.toStdString();
    EXPECT_EQ(entryState(path()), before);
    EXPECT_FALSE(scenes::hasRemovalToUndo()) << "nothing was removed";
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableClassroom,
                         ::testing::Combine(::testing::ValuesIn(kUnreadable),
                                            ::testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

class UnreadableKind : public UnreadableClassroom {};

// Undoing a scene's removal puts the file back only over the file the removal wrote.
TEST_P(UnreadableKind, RefusesTheUndoThatWouldReplaceIt) {
    const Unreadable& kind = std::get<0>(GetParam());
    makeFolder("Presets/Norte");
    ASSERT_TRUE(PresetToFile(kFile, {kScene}));
    SceneCatalogue catalogue;
    catalogue["Norte"]["Aula"] = {kScene};
    ASSERT_TRUE(scenes::removeScene(catalogue, "Norte", "Aula", 0));
    ASSERT_EQ(::unlink(path().constData()), 0);
    makeUnreadable(kind);
    if (HasFatalFailure() || IsSkipped())
        return;
    const std::string before = entryState(path());
    const scenes::StoreResult result = scenes::undoLastRemoval();
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(entryState(path()), before);
    EXPECT_TRUE(scenes::hasRemovalToUndo()) << "the removal can still be undone later";
}

// An import replaces a classroom's scenes by design, but not a file the user cannot read or
// something standing in a file's place; a file of other data is replaced like any other.
TEST_P(UnreadableKind, RefusesTheImportThatWouldReplaceIt) {
    const Unreadable& kind = std::get<0>(GetParam());
    makeUnreadable(kind);
    if (HasFatalFailure() || IsSkipped())
        return;
    const std::string before = entryState(path());
    const QString archive = home() + "/import.prs";
    QFile out(archive);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ArchiveBuilder().file("Presets/Norte/Aula.presets", classroom("Importada")).bytes());
    out.close();
    const scenes::ArchiveResult result = scenes::importStore(archive, documents());
    if (std::string(kind.name) == "NotSceneData") {
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        return;
    }
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.reason.contains("Aula.presets")) << result.reason.toStdString();
    EXPECT_EQ(entryState(path()), before);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableKind,
                         ::testing::Combine(::testing::ValuesIn(kUnreadable),
                                            ::testing::Values(kChanges[0])),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name);
                         });

// A file replaced by a write keeps its permissions only when it was a regular file: a link
// to a device must not hand its 0666 to the new file.
TEST_F(SceneStoreTest, AWriteOverALinkMakesARegularFileOfTheUsualMode) {
    makeFolder("Presets");
    const QByteArray path = QFile::encodeName(inDocuments("Presets/Aula.presets"));
    ASSERT_EQ(::symlink("/dev/null", path.constData()), 0);
    const mode_t mask = ::umask(022);
    const bool written = bool(PresetToFile("Presets/Aula.presets", {kScene}));
    ::umask(mask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::lstat(path.constData(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(FileToPreset("Presets/Aula.presets"), QList<ManualPreset>{kScene});
}

} // namespace
