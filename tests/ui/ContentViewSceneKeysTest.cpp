// The scene keys: a digit is the same choice as picking that scene, and the next and
// previous scene wrap round the list.

#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends digits and next or previous steps to a live window state and compares what reaches the
// simulated camera with what a direct choice sends. Each test starts on scene 0 with the start-up
// writes drained. The write checks use takeWrites(), which also empties the log, so an earlier
// recall must be taken out before the step under test.
const QString kSinGrupo = QStringLiteral(" Sin grupo");
using Writes = std::vector<std::string>;

// " Sin grupo" with "Aula" (three scenes) and "Vacía" (none).
class SceneKeys : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        store(kSinGrupo, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2), scene("Mesa", 3, 3, 3)});
        store(kSinGrupo, QString::fromUtf8("Vacía"), {});
        makeState();
        takeWrites();
    }
};

TEST_F(SceneKeys, DigitSendsWhatChoosingThatSceneSends) {
    for (int number : {3, 1, 2, 2}) {
        SCOPED_TRACE(number);
        state->escenaChosen(number - 1);
        const Writes chosen = takeWrites();
        // Going back to scene 0 makes the key do the move itself. For 1 that scene is already
        // selected, and the key must still send what the direct choice sent.
        state->escenaChosen(0);
        takeWrites();
        state->sceneKey(number);
        EXPECT_EQ(takeWrites(), chosen);
        EXPECT_EQ(state->selectedEscena(), number - 1);
    }
}

TEST_F(SceneKeys, DigitWithoutSuchSceneDoesNothing) {
    state->escenaChosen(1);
    takeWrites();
    // With three scenes, 4 is the first number past the end and 0 would become index -1.
    for (int number : {4, 9, 0}) {
        state->sceneKey(number);
        EXPECT_EQ(state->selectedEscena(), 1) << number;
    }
    // "Vacía" has no scenes, so next and previous have nothing to wrap round.
    state->subgrupoChosen(1);
    for (int number : {1, 2}) {
        state->sceneKey(number);
        state->nextScene();
        state->previousScene();
    }
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(SceneKeys, NextAndPreviousWrapRound) {
    struct Step {
        void (ContentView::*step)();
        int64_t selected;
    };
    const Step steps[] = {{&ContentView::previousScene, 2}, {&ContentView::nextScene, 0},
                          {&ContentView::nextScene, 1},     {&ContentView::nextScene, 2},
                          {&ContentView::nextScene, 0},     {&ContentView::previousScene, 2},
                          {&ContentView::previousScene, 1}};
    for (const Step& each : steps) {
        (*state.*each.step)();
        EXPECT_EQ(state->selectedEscena(), each.selected);
        // Positions run one ahead of the index: index 2 is "Mesa" at 3, 3, 3, so it sends pan and
        // tilt 3 and "zoom 3".
        EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(each.selected + 1, each.selected + 1),
                                        "zoom " + std::to_string(each.selected + 1)}));
    }
}

TEST_F(SceneKeys, WhileLockedTheyOnlySelect) {
    state->setLocked(true);
    camera->clearLog();
    state->sceneKey(3);
    EXPECT_EQ(state->selectedEscena(), 2);
    // Index 2 is the last scene, so this step also covers the wrap while locked.
    state->nextScene();
    EXPECT_EQ(state->selectedEscena(), 0);
    EXPECT_TRUE(camera->log().empty());
}

} // namespace
