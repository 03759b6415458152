// The on-air lock and the status line: while locked no path sends the camera anywhere,
// start-up included, and the lock outlives the state.

#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Writes = std::vector<std::string>;

// " Sin grupo" with "Aula" (two scenes), "Norte" with "Aula 1" (one scene).
class Lock : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2)});
        store("Norte", "Aula 1", {scene("Puerta", 3, 3, 3)});
    }
    // Nothing at all reached the camera since the last look: no write, no read, no open.
    void expectCameraUntouched() {
        EXPECT_TRUE(camera->log().empty()) << camera->log().size() << " camera events";
        camera->clearLog();
    }
};

TEST_F(Lock, StatusLineSaysWhatTheCameraLastDid) {
    makeState();
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Vista»"));
    state->selection().sceneChosen(1);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Pizarra»"));
    const int before = changes;
    state->camera().manualMove(Move::Left, MoveSize::Button);
    EXPECT_GT(changes, before);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara movida desde «Pizarra»"));
    state->camera().setLocked(true);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Movimientos bloqueados"));
    state->camera().setLocked(false);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara movida desde «Pizarra»"));
}

TEST_F(ContentViewTest, StatusLineBeforeAnyRecall) {
    makeState();
    EXPECT_EQ(state->camera().statusText(), QString());
    state->camera().manualMove(Move::ZoomIn, MoveSize::Menu);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara movida"));
}

TEST_F(Lock, WhileLockedEveryPathOnlySelects) {
    makeState();
    camera->clearLog();
    state->camera().setLocked(true);
    expectCameraUntouched();

    state->selection().sceneChosen(1);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    state->selection().centreChosen(1);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Puerta"}));
    state->selection().classroomChosen(0);
    for (Move move : {Move::Left, Move::Right, Move::Up, Move::Down, Move::ZoomIn, Move::ZoomOut})
        for (MoveSize size : {MoveSize::Button, MoveSize::Menu})
            state->camera().manualMove(move, size);
    state->selection().reloadStore();
    expectCameraUntouched();
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Movimientos bloqueados"));

    // Unlocking moves nothing; the next choice does.
    state->camera().setLocked(false);
    expectCameraUntouched();
    state->selection().sceneChosen(1);
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(2, 2), "zoom 2"}));
}

TEST_F(Lock, IsKeptAcrossStartsAndStartUpOnlySelects) {
    makeState().camera().setLocked(true);
    state.reset();
    camera->clearLog();

    makeState();
    EXPECT_TRUE(state->camera().locked());
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "Pizarra"}));
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    expectCameraUntouched();

    state->camera().setLocked(false);
    state.reset();
    makeState();
    EXPECT_FALSE(state->camera().locked());
    EXPECT_EQ(takeWrites(), (Writes{panTiltWrite(1, 1), "zoom 1"}));
}

TEST_F(Lock, AddingASceneStillReadsThePosition) {
    makeState().camera().setLocked(true);
    testsupport::setZoomOf(*camera, 120);
    camera->clearLog();
    toolkit.answerAlert("OK", "Nueva");
    state->store().anadirEscena();
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"].size(), 3);
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"].last().Zoom, 120);
    EXPECT_TRUE(takeWrites().empty()) << "only reads while locked";
}

} // namespace

namespace {

// The window keeps the camera it learned at start-up: a later move is one read and one
// write, a recall two writes, with nothing asked again.
TEST_F(Lock, MovesAndRecallsAfterStartUpUseTheKeptControls) {
    makeState();
    camera->clearLog();
    state->camera().manualMove(Move::Left, MoveSize::Button);
    EXPECT_EQ(testsupport::requestCodes(*camera), (std::vector<int>{0x81, 0x01}));
    camera->clearLog();
    state->selection().sceneChosen(1);
    EXPECT_EQ(testsupport::requestCodes(*camera), (std::vector<int>{0x01, 0x01}));
    camera->clearLog();
    state->camera().manualMove(Move::ZoomIn, MoveSize::Menu);
    EXPECT_EQ(testsupport::requestCodes(*camera), (std::vector<int>{0x81, 0x01}));
    EXPECT_EQ(testsupport::openingsAndClosings(*camera), std::make_pair(1, 1));
}

} // namespace
