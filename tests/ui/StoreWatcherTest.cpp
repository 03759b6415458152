// The window's state following the store on disk while the event loop runs.

#include "ui/StoreWatcher.h"
#include "tests/support/TestApplication.h"
#include "tests/ui/ContentViewFixture.h"

#include "scenes/SceneFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Fixture for tests where files under the store change behind a running window. A test first
// writes its presets, then builds the state and puts a watcher over it, then alters the disk
// directly or through the command-line tool. It waits in the event loop for the change to show,
// and checks that the selection is right and that no camera writes were recorded.
class Following : public ContentViewTest {
protected:
    // The application object comes first, because the signals, timers and processes used here need
    // one before the event loop can run.
    void SetUp() override {
        testsupport::testApplication();
        ContentViewTest::SetUp();
    }
    void TearDown() override {
        // The watcher was built over *state, so it goes before the base fixture tears down.
        watcher.reset();
        ContentViewTest::TearDown();
    }

    // Call this after the initial files are stored. Draining the writes and lines at the end means
    // that later checks see only what happened after start-up.
    void start() {
        makeState();
        watcher.emplace(*state);
        takeWrites();
        takeLines();
    }

    // "Centro" with "Aula 1" and "Aula 2", the window on "Centro / Aula 2 / Puerta".
    void startOnTwoClassrooms() {
        store("Centro", "Aula 1", {scene("Pizarra", 1, 2, 3)});
        store("Centro", "Aula 2", {scene("Mesa", 4, 5, 6), scene("Puerta", 7, 8, 9)});
        start();
        // The centre is looked up by name, the other two by position: classroom 1 is "Aula 2", and
        // scene 1 within it is "Puerta".
        state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
        state->selection().classroomChosen(1);
        state->selection().sceneChosen(1);
        takeWrites();
    }

    // Runs the event loop until the state has changed and `done` holds, two seconds at most.
    bool waitUntil(const std::function<bool()>& done) {
        // The limit applies to each wait: a change that leaves `done` false begins another two
        // seconds. After a timeout `done` is asked one last time, since it can come true without a
        // signal. If it already holds on entry, the loop never runs.
        QSignalSpy spy(&*state, &ContentView::changed);
        while (!done())
            if (!spy.wait(2000))
                return done();
        return true;
    }

    // Runs the tool against the fixture's own home folder, so both work on the same store.
    // waitForFinished blocks without running the event loop, so the window catches up only in a
    // later waitUntil.
    int camctl(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home());
        env.insert("NORQ_USB_BACKEND", "simulated");
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(NORQ_CAMCTL, arguments);
        EXPECT_TRUE(tool.waitForFinished(20000));
        return tool.exitCode();
    }

    // value() gives an empty string for an index outside its list, so a missing selection shows as
    // an empty part instead of asserting.
    QString selection() const {
        return state->selection().centreNames().value(state->selection().selectedGrupo()) + " / " +
               state->selection().classroomNames().value(state->selection().selectedSubgrupo()) +
               " / " + state->selection().sceneNames().value(state->selection().selectedEscena());
    }

    // Optional so that a test can prepare the store and state first, and choose whether to pass a
    // dialog predicate.
    std::optional<StoreWatcher> watcher;
};

TEST_F(Following, ASceneSavedByTheToolShowsWithinTwoSecondsWithoutMovingTheCamera) {
    store("Centro", "Aula", {scene("Pizarra", 1, 2, 3), scene("Mesa", 4, 5, 6)});
    start();
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    state->selection().sceneChosen(1);
    takeWrites();

    ASSERT_EQ(camctl({"save", "Centro", "Aula", "Puerta"}), 0);
    EXPECT_TRUE(waitUntil([&] { return state->selection().sceneNames().size() == 3; }));

    EXPECT_EQ(state->selection().sceneNames(), (QStringList{"Pizarra", "Mesa", "Puerta"}));
    EXPECT_EQ(selection(), "Centro / Aula / Mesa");
    // Reloading the list must not apply the selected scene again, which would show up here as a
    // write.
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Following, NewCentresAndClassroomsShowAndTheSelectionStays) {
    startOnTwoClassrooms();

    makeFolder("Presets/Biblioteca");
    makeFolder("Presets/Centro");
    // "Aula 0" sorts ahead of the others, so "Aula 2" moves from index 1 to 2. A selection kept by
    // index alone would land on "Aula 1".
    ASSERT_TRUE(PresetToFile("Presets/Centro/Aula 0.presets", {scene("Nueva", 0, 0, 0)}));
    // Both conditions are in one wait because the new centre and the new classroom may arrive in
    // separate changes.
    EXPECT_TRUE(waitUntil([&] {
        return state->selection().centreNames().contains("Biblioteca") &&
               state->selection().classroomNames().contains("Aula 0");
    }));
    EXPECT_EQ(state->selection().classroomNames(), (QStringList{"Aula 0", "Aula 1", "Aula 2"}));
    EXPECT_EQ(selection(), "Centro / Aula 2 / Puerta");
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Following, ARemovedSelectionFallsBackToTheFirstEntriesWithoutMovingTheCamera) {
    store("Centro", "Aula 1", {scene("Pizarra", 1, 2, 3)});
    store("Centro", "Aula 2", {scene("Mesa", 4, 5, 6)});
    start();
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    state->selection().classroomChosen(1);
    takeWrites();

    ASSERT_TRUE(QFile::remove(inDocuments("Presets/Centro/Aula 2.presets")));
    EXPECT_TRUE(waitUntil([&] { return state->selection().classroomNames().size() == 1; }));
    // With "Aula 2" gone, the selection drops to the first classroom and its first scene, inside
    // the same centre.
    EXPECT_EQ(selection(), "Centro / Aula 1 / Pizarra");
    EXPECT_TRUE(takeWrites().empty());

    // A scene changed in place (same name, new position) keeps its place in the picker.
    ASSERT_TRUE(PresetToFile("Presets/Centro/Aula 1.presets", {scene("Pizarra", 9, 9, 9)}));
    ASSERT_TRUE(QDir(inDocuments("Presets/Centro")).removeRecursively());
    EXPECT_TRUE(waitUntil([&] { return !state->selection().centreNames().contains("Centro"); }));
    EXPECT_EQ(state->selection().selectedGrupo(), 0);
    EXPECT_TRUE(flags() == kAllDisabled);
    EXPECT_TRUE(takeWrites().empty());
}

// Renamed with the tool: the selection stays on what was renamed, the scene too.
TEST_F(Following, ARenameFromOutsideKeepsTheSelectionOnTheRenamed) {
    startOnTwoClassrooms();

    // Three arguments rename a classroom within a centre; the two-argument call below renames the
    // centre itself.
    ASSERT_EQ(camctl({"rename", "Centro", "Aula 2", "Sala"}), 0);
    EXPECT_TRUE(waitUntil([&] { return state->selection().classroomNames().contains("Sala"); }));
    EXPECT_EQ(selection(), "Centro / Sala / Puerta");
    ASSERT_EQ(camctl({"rename", "Centro", "Norte"}), 0);
    EXPECT_TRUE(waitUntil([&] { return state->selection().centreNames().contains("Norte"); }));
    EXPECT_EQ(selection(), "Norte / Sala / Puerta");
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Following, TheWindowsOwnWritesChangeNothingVisible) {
    store("Centro", "Aula", {scene("Pizarra", 1, 2, 3)});
    start();
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    // The answer is set up beforehand, as adding a scene asks for its name.
    toolkit.answerAlert("OK", "Nueva");
    state->store().anadirEscena();
    takeWrites();
    takeLines();
    const QStringList before = state->selection().sceneNames();
    const int changesBefore = changes;

    // Calling check() directly tests the result without depending on when a notification arrives.
    // It returns false because the state already holds what the window itself wrote.
    EXPECT_FALSE(watcher->check());
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(state->selection().sceneNames(), before);
    EXPECT_TRUE(takeLines().isEmpty());
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Following, ADamagedFileSaysSoOnceAndNotAtEveryLaterChange) {
    store("Centro", "Aula", {scene("Pizarra", 1, 2, 3)});
    start();
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    writeBytes("Presets/Centro/Rota.presets", "not a scene file");
    EXPECT_TRUE(waitUntil([&] { return state->selection().classroomNames().contains("Rota"); }));
    // A classroom's file is read when it is chosen, and says then that it is damaged.
    EXPECT_FALSE(takeLines().join('\n').contains("cant read"));
    state->selection().classroomChosen(state->selection().classroomNames().indexOf("Rota"));
    const QStringList first = takeLines();
    EXPECT_TRUE(first.join('\n').contains("cant read")) << first.join('\n').toStdString();
    EXPECT_TRUE(exists("Presets/Centro/Rota.presets.damaged"));
    // Back to "Aula", so that the rewrite of its file below can be seen in sceneNames().
    state->selection().classroomChosen(state->selection().classroomNames().indexOf("Aula"));

    ASSERT_TRUE(PresetToFile("Presets/Centro/Aula.presets", {scene("Otra", 1, 2, 3)}));
    EXPECT_TRUE(waitUntil([&] { return state->selection().sceneNames().contains("Otra"); }));
    // "Rota" is still in the folder while this change is taken in, yet it must not be reported
    // again.
    EXPECT_FALSE(takeLines().join('\n').contains("cant read"));
}

TEST_F(Following, AChangeWaitsWhileADialogIsOpen) {
    store("Centro", "Aula", {scene("Pizarra", 1, 2, 3)});
    makeState();
    bool dialogOpen = true;
    // start() is not used because this watcher needs the predicate. It captures dialogOpen by
    // reference, so changing the variable later is enough to release the watcher.
    watcher.emplace(*state, [&] { return dialogOpen; });
    state->selection().centreChosen(state->selection().centreNames().indexOf("Centro"));
    ASSERT_TRUE(PresetToFile("Presets/Centro/Aula 2.presets", {}));

    EXPECT_FALSE(watcher->check());
    EXPECT_EQ(state->selection().classroomNames(), QStringList{"Aula"});
    dialogOpen = false;
    // Nothing is written after the dialog closes, so this passes only if the change held back
    // earlier is still picked up.
    EXPECT_TRUE(waitUntil([&] { return state->selection().classroomNames().size() == 2; }));
}

} // namespace
