/*
 * Exercises the chain from centre to classroom to scene in the window's selection model, and the
 * camera commands that a selection sends. Content laid out before makeState is read at start-up,
 * which selects the first entries and recalls the first scene if the first classroom has one;
 * content stored later appears after reloadStore. Selections are indexes into the name lists, so a
 * test checks both the index and the list it points into. takeWrites and takeLines hand over what
 * has gathered since their last call, so their position decides which steps an expectation covers.
 */
#include "tests/ui/ContentViewFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Not UngroupedCentre: a global of another file may not be made yet when this one is.

TEST_F(ContentViewTest, EmptyStoreDisablesEverythingAndLeavesTheCamera) {
    makeState();
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre}));
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_EQ(flags(), kAllDisabled);
    EXPECT_EQ(state->selection().selectedGrupo(), 0);
    // The Presets line comes first here because nothing was stored beforehand; a start over stored
    // classrooms begins with "Actualizando grupos".
    EXPECT_EQ(takeLines(),
              QStringList({urlLine("Presets"), "Actualizando grupos", "Actualizando subgrupos"}));
    EXPECT_TRUE(camera->log().empty());
}

// One row serves both lists because the same names sort differently in each: "Biblioteca" precedes
// "aula" as a centre (B is U+0042, a is U+0061) but follows it as a classroom.
struct SortCase {
    const char* name;
    QStringList names;  // each stored as a centre and as a classroom of " Sin grupo"
    QStringList sorted; // the centre order; classrooms follow `classrooms`
    QStringList classrooms;
};

class Sorting : public ContentViewTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(Sorting, CentresByCodePointsClassroomsIgnoringCase) {
    for (const QString& name : GetParam().names) {
        makeFolder("Presets/" + name);
        store(UngroupedCentre, name, {});
    }
    makeState();
    EXPECT_EQ(state->selection().centreNames(), QStringList{UngroupedCentre} + GetParam().sorted);
    EXPECT_EQ(state->selection().classroomNames(), GetParam().classrooms);
}

const QString kAlamo = QString::fromUtf8("\u00C1lamo");
// Unit by unit this would start with a plain A (U+0041) and sort before Z (U+005A). The expected
// order is that of the composed Á (U+00C1), yet the name must come back in its decomposed
// spelling.
const QString kAlamoDecomposed = QString::fromUtf8("A\u0301lamo");

// The two case rows create the same names in opposite order, so a list that merely kept creation
// order would fail one of them.
INSTANTIATE_TEST_SUITE_P(
    Table, Sorting,
    ::testing::Values(
        SortCase{"case", {"aula", "Biblioteca"}, {"Biblioteca", "aula"}, {"aula", "Biblioteca"}},
        SortCase{"case_given_the_other_way",
                 {"Biblioteca", "aula"},
                 {"Biblioteca", "aula"},
                 {"aula", "Biblioteca"}},
        SortCase{"composed_accent", {kAlamo, "Zafra"}, {"Zafra", kAlamo}, {"Zafra", kAlamo}},
        SortCase{"decomposed_accent",
                 {kAlamoDecomposed, "Zafra"},
                 {"Zafra", kAlamoDecomposed},
                 {"Zafra", kAlamoDecomposed}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentViewTest, FirstClassroomWithoutScenesLeavesOnlySceneAddingOn) {
    // "b" is stored first and holds a scene, but "A" sorts ahead of it and becomes the selected
    // classroom. No scene is recalled from "b" in its place.
    store(UngroupedCentre, "b", {scene("Pizarra", 10, 5, 100)});
    store(UngroupedCentre, "A", {});
    makeState();
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"A", "b"}));
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_EQ(flags(), (std::array<bool, 5>{false, true, false, false, true}));
    const QStringList lines = takeLines();
    // Two headings plus one line for each of the two classrooms. This must be an ASSERT: the
    // iterator begin() + 2 below would pass the end of a shorter list.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 2), QStringList({"Actualizando grupos", "Actualizando subgrupos"}));
    // Each classroom name as the catalogue yields it, before sorting.
    EXPECT_EQ(QSet<QString>(lines.begin() + 2, lines.end()), QSet<QString>({"A", "b"}));
    EXPECT_TRUE(camera->log().empty());
}

TEST_F(ContentViewTest, ScenesNamedAlikeStayApartInStoredOrder) {
    store(UngroupedCentre, "Aula",
          {scene("Pizarra", 10, -5, 300), scene("Pizarra", -20, 7, 50), scene("Mesa", 0, 0, 0)});
    makeState();
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Pizarra", "Pizarra", "Mesa"}));
    EXPECT_EQ(flags(), (std::array<bool, 5>{false, false, false, false, false}));
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(10, -5), "zoom 300"}));

    takeLines();
    const int before = changes;
    // Index 1 has the same name as index 0, so a lookup by name would recall 10, -5 again instead
    // of -20, 7.
    state->selection().sceneChosen(1);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_GT(changes, before);
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(-20, 7), "zoom 50"}));
    EXPECT_TRUE(takeLines().filter("Actualizando").isEmpty()) << "no list is rebuilt";
}

// Choosing a centre without classrooms keeps the selections below as they were; a centre
// with classrooms then selects its first classroom, and its first scene only when that
// classroom holds scenes.
TEST_F(ContentViewTest, ChoosingCentresMovesTheSelectionsAsTheCascadeSays) {
    store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1)});
    store(UngroupedCentre, "Zeta", {scene("Uno", 2, 2, 2), scene("Dos", 3, 3, 3)});
    makeFolder("Presets/B vacio");
    store("C", "X", {});
    store("C", "Y", {scene("Y1", 4, 4, 4)});
    makeState();
    ASSERT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "B vacio", "C"}));
    // Choosing "Zeta" already recalls its first scene, "Uno"; the next call then recalls "Dos".
    // With the start-up recall of "Vista" that makes three recalls, and leaves classroom 1 and
    // scene 1 selected for the steps below.
    state->selection().classroomChosen(1);
    state->selection().sceneChosen(1);
    EXPECT_EQ(takeWrites(),
              (std::vector<std::string>{panTiltWrite(1, 1), "zoom 1", panTiltWrite(2, 2), "zoom 2",
                                        panTiltWrite(3, 3), "zoom 3"}));
    takeLines();

    state->selection().centreChosen(1);
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "B vacio", "C"}));
    EXPECT_EQ(state->selection().selectedGrupo(), 1);
    // Both indexes keep their old value 1 while the lists they point into are empty, so an index
    // alone doesn't prove that something is selected.
    EXPECT_EQ(state->selection().selectedSubgrupo(), 1);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_EQ(flags(), kAllDisabled);
    EXPECT_EQ(takeLines(), QStringList({"Actualizando subgrupos"}));

    state->selection().centreChosen(2);
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"X", "Y"}));
    EXPECT_EQ(state->selection().selectedSubgrupo(), 0);
    // "X" holds no scenes, so the scene index is still the 1 left by "Dos", although the classroom
    // index went back to 0.
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_EQ(flags(), (std::array<bool, 5>{false, true, false, false, true}));

    state->selection().classroomChosen(1);
    EXPECT_EQ(state->selection().selectedGrupo(), 2);
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Y1"}));

    state->selection().centreChosen(0);
    EXPECT_EQ(state->selection().selectedSubgrupo(), 0);
    EXPECT_EQ(state->selection().selectedEscena(), 0);
    // Nothing has taken the writes since the three recalls above, so this also proves that
    // choosing "B vacio", and "C" with its empty "X", sent nothing to the camera.
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(4, 4), "zoom 4",
                                                      panTiltWrite(1, 1), "zoom 1"}));
}

// The camera alert once; then the state stays, waiting for the camera, and a choice only
// selects.
TEST_F(ContentViewTest, RecallWithoutCameraShowsTheCameraAlertAndWaits) {
    store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1), scene("Puerta", 2, 2, 2)});
    camera->unplug();
    // The answer is queued before makeState because the recall during start-up is what raises the
    // alert.
    toolkit.answerAlert("Aceptar");
    makeState();
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(toolkit.alerts()[0].messageText, "Error en la comunicación con la cámara");
    EXPECT_EQ(toolkit.alerts()[0].informativeText,
              "No se detecta la cámara. La aplicación sigue abierta y volverá a usarla en cuanto "
              "se conecte de nuevo.");
    EXPECT_TRUE(toolkit.processEnds().empty());
    EXPECT_TRUE(state->camera().cameraMissing());
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara no detectada"));
    state->selection().sceneChosen(1);
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    // The count is still one after the second choice: with the camera already known to be missing,
    // choosing a scene raises no further alert.
    EXPECT_EQ(toolkit.alerts().size(), 1u);
}

TEST_F(ContentViewTest, ReloadReadsTheStoreAfresh) {
    // The state is made over the empty store first, so "Nuevo" can only come from the reload.
    makeState();
    store("Nuevo", "Aula", {scene("Vista", 1, 1, 1)});
    state->selection().reloadStore();
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "Nuevo"}));
    EXPECT_EQ(state->selection().selectedGrupo(), 0);
}

} // namespace
