// The scene keys: a digit is the same choice as picking that scene, and the next and
// previous scene wrap round the list.

#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Writes = std::vector<std::string>;

// " Sin grupo" with "Aula" (three scenes) and "Vacía" (none).
class SceneKeys : public ContentViewTest {
protected:
    // The state is made here, so its start-up recall of "Vista" is drained and each test begins
    // with scene 0 selected and no writes pending.
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2), scene("Mesa", 3, 3, 3)});
        store(UngroupedCentre, QString::fromUtf8("Vacía"), {});
        makeState();
        takeWrites();
    }
};

TEST_F(SceneKeys, DigitSendsWhatChoosingThatSceneSends) {
    for (int number : {3, 1, 2, 2}) {
        SCOPED_TRACE(number);
        state->selection().sceneChosen(number - 1);
        const Writes chosen = takeWrites();
        // Going back to scene 0 gives the key a known start. For number 1 the key then chooses the
        // scene already selected, and must still send what the choice sent.
        state->selection().sceneChosen(0);
        takeWrites();
        state->selection().sceneKey(number);
        EXPECT_EQ(takeWrites(), chosen);
        EXPECT_EQ(state->selection().selectedEscena(), number - 1);
    }
}

TEST_F(SceneKeys, DigitWithoutSuchSceneDoesNothing) {
    state->selection().sceneChosen(1);
    takeWrites();
    // With three scenes, 4 is the first digit past the end, and 0 would become index -1.
    for (int number : {4, 9, 0}) {
        state->selection().sceneKey(number);
        EXPECT_EQ(state->selection().selectedEscena(), 1) << number;
    }
    // "Vacía" has no scenes, so next and previous have nothing to wrap round. The check at the end
    // covers the writes of both loops.
    state->selection().classroomChosen(1);
    for (int number : {1, 2}) {
        state->selection().sceneKey(number);
        state->selection().nextScene();
        state->selection().previousScene();
    }
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(SceneKeys, NextAndPreviousWrapRound) {
    struct Step {
        void (SelectionModel::*step)();
        int64_t selected;
    };
    // The walk starts at scene 0, so the first step back must wrap to 2. Scene n was stored with n
    // + 1 for pan, tilt and zoom: index 2 expects 3 in all three.
    const Step steps[] = {{&SelectionModel::previousScene, 2}, {&SelectionModel::nextScene, 0},
                          {&SelectionModel::nextScene, 1},     {&SelectionModel::nextScene, 2},
                          {&SelectionModel::nextScene, 0},     {&SelectionModel::previousScene, 2},
                          {&SelectionModel::previousScene, 1}};
    for (const Step& each : steps) {
        (state->selection().*each.step)();
        EXPECT_EQ(state->selection().selectedEscena(), each.selected);
        EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(each.selected + 1, each.selected + 1),
                                        "zoom " + std::to_string(each.selected + 1)}));
    }
}

TEST_F(SceneKeys, WhileLockedTheyOnlySelect) {
    state->camera().setLocked(true);
    // Cleared after locking, so that the empty log at the end speaks for the keys alone.
    camera->clearLog();
    state->selection().sceneKey(3);
    EXPECT_EQ(state->selection().selectedEscena(), 2);
    // From the last scene, 2, the next one wraps to 0 under the lock as well.
    state->selection().nextScene();
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    EXPECT_TRUE(camera->log().empty());
}

} // namespace
