// An import killed at any moment (logout, shutdown, SIGKILL): after the next
// `norq-camctl scenes` the store is wholly the old one or wholly the archive's, and nothing
// the import staged is left anywhere in the documents folder.

#include "../scenes/ArchiveBuilder.h"

#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreLock.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <map>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Tree = std::map<std::string, std::string>;
using Files = std::map<QString, QByteArray>; // path in the store -> bytes

constexpr int kCentres = 40;
constexpr int kClassrooms = 50; // 2,000 classroom files in all
constexpr int kKills = 100;

// In memory when the system has a tmpfs for it: the 100 rounds then take seconds, not
// minutes, and what a kill leaves does not depend on the disk.
QString workspaceTemplate() {
    const QFileInfo shm("/dev/shm");
    return shm.isDir() && shm.isWritable() ? QStringLiteral("/dev/shm/norq-kill-XXXXXX")
                                           : QDir::tempPath() + "/norq-kill-XXXXXX";
}

class ImportKill : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qunsetenv("XDG_CONFIG_HOME");
        ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
    }
    void TearDown() override { qputenv("HOME", savedHome); }

    QString documents() const { return home.path() + "/Documents"; }
    QString store() const { return documents() + "/" + PresetsFolder; }
    Tree storeTree() const {
        Tree tree = treeChecksums(store());
        tree.erase(scenes::kStoreLockFileName);
        return tree;
    }

    // A store of real scene files (the scan would set damaged ones aside), read back as bytes
    // so that it can be put back quickly before every kill.
    Files makeStore(const QString& label, int centres) {
        QDir(store()).removeRecursively();
        for (int c = 0; c < centres; ++c) {
            const QString centre = QStringLiteral("Centro %1").arg(c);
            EXPECT_TRUE(QDir().mkpath(store() + '/' + centre));
            for (int r = 0; r < kClassrooms; ++r)
                PresetToFile(PresetsFolder + '/' + centre +
                                 QStringLiteral("/Aula %1.presets").arg(r),
                             {{label, "ds", "hid", "serie", c, r, 100}});
        }
        Files files;
        for (QDirIterator it(store(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile file(it.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[QDir(store()).relativeFilePath(file.fileName())] = file.readAll();
        }
        return files;
    }

    void restore(const Files& files) {
        QDir(documents()).removeRecursively();
        for (const auto& [path, bytes] : files)
            writeFile(store() + '/' + path, bytes);
    }

    // The import in a child process, killed after `delay` unless it ended before; left to
    // finish without one.
    void importKilledAfter(const QString& archive, std::optional<std::chrono::microseconds> delay) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            scenes::importStore(archive, documents());
            _exit(0);
        }
        if (delay) {
            std::this_thread::sleep_for(*delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
    }

    void listScenes() {
        QProcess tool;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_CONFIG_HOME");
        tool.setProcessEnvironment(environment);
        tool.start(NORQ_CAMCTL, {"scenes"});
        ASSERT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    QStringList leftovers() const {
        QStringList found;
        for (QDirIterator it(documents(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
             it.hasNext();)
            if (it.next().section('/', -1).startsWith(".norq-import"))
                found.append(it.filePath());
        return found;
    }

    QTemporaryDir home{workspaceTemplate()};
    QByteArray savedHome;
};

TEST_F(ImportKill, LeavesTheOldStoreOrTheNewOneAfterTheNextListing) {
    // The archive replaces every classroom file and adds a centre.
    makeStore(QStringLiteral("nueva"), kCentres + 1);
    const Tree newStore = storeTree();
    const QString archive = home.path() + "/nueva.prs";
    const scenes::ArchiveResult exported = scenes::exportStore(documents(), archive);
    ASSERT_TRUE(exported.ok) << exported.reason.toStdString();
    const Files old = makeStore(QStringLiteral("vieja"), kCentres);
    const Tree oldStore = storeTree();

    restore(old);
    QElapsedTimer whole;
    whole.start();
    importKilledAfter(archive, std::nullopt);
    const auto importTime = std::chrono::microseconds(whole.nsecsElapsed() / 1000);
    ASSERT_EQ(storeTree(), newStore) << "an import left alone must finish";

    int sawOld = 0, sawNew = 0;
    QRandomGenerator random(19);
    for (int kill = 0; kill < kKills; ++kill) {
        restore(old);
        const auto delay =
            std::chrono::microseconds(random.bounded(qint64(importTime.count() * 11 / 10) + 1));
        importKilledAfter(archive, delay);
        listScenes();
        const Tree after = storeTree();
        const bool isOld = after == oldStore, isNew = after == newStore;
        EXPECT_TRUE(isOld || isNew)
            << "killed after " << delay.count() << " µs: " << after.size() << " entries";
        EXPECT_EQ(leftovers(), QStringList()) << "killed after " << delay.count() << " µs";
        sawOld += isOld;
        sawNew += isNew;
        if (HasFailure())
            break;
    }
    // Kills spread over the whole import meet it both before and after its renames.
    std::printf("import of %d files: %lld ms; kills that left the old store: %d, the new: %d\n",
                kCentres * kClassrooms, static_cast<long long>(importTime.count() / 1000), sawOld,
                sawNew);
}

} // namespace
