// The window reads a classroom's file when the classroom is first needed: names come from the
// folder tree, the first classroom is read before the window shows, each other one when it is
// chosen.

#include "tests/ui/ContentViewFixture.h"

#include "scenes/SceneFile.h"

#include <gtest/gtest.h>

namespace {

class LazyReading : public ContentViewTest {
protected:
    // "Centro A" with two classrooms, "Centro B" with one more and one whose file is damaged;
    // the ungrouped centre, first in the picker, has none.
    void SetUp() override {
        ContentViewTest::SetUp();
        makeFolder("Presets");
        store("Centro A", "Aula 1", {scene("Pizarra", 10, 5, 100)});
        store("Centro A", "Aula 2", {scene("Puerta", -20, 7, 50), scene("Mesa", 0, 0, 0)});
        store("Centro B", "Aula 3", {scene("Ventana", 1, 2, 3)});
        writeBytes("Presets/Centro B/Rota.presets", "not a scene file");
    }

    void choose(const QString& centre, const QString& classroom) {
        if (state->selection().centreNames().value(state->selection().selectedGrupo()) != centre)
            state->selection().centreChosen(state->selection().centreNames().indexOf(centre));
        if (state->selection().classroomNames().value(state->selection().selectedSubgrupo()) !=
            classroom)
            state->selection().classroomChosen(
                state->selection().classroomNames().indexOf(classroom));
    }
};

// Only the classroom the start-up cascade lands on is read: the damaged file elsewhere says
// nothing yet and keeps no copy, while the start-up recall still happens.
TEST_F(LazyReading, StartUpReadsOnlyTheFirstClassroom) {
    store(UngroupedCentre, "Sala", {scene("Inicio", 3, 4, 5)});
    makeState();
    EXPECT_EQ(state->selection().centreNames(),
              QStringList({UngroupedCentre, "Centro A", "Centro B"}));
    EXPECT_EQ(state->selection().sceneNames(), QStringList{"Inicio"});
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(3, 4), "zoom 5"}));
    EXPECT_FALSE(takeLines().join('\n').contains("cant read"));
    EXPECT_FALSE(exists("Presets/Centro B/Rota.presets.damaged"));
}

// Choosing a classroom shows its scenes, read then: as the disk holds them at that moment,
// so a change from outside (the tool, an import) to a classroom not yet read is seen.
TEST_F(LazyReading, ChoosingAClassroomShowsItsScenesAsTheDiskHoldsThem) {
    makeState();
    choose("Centro A", "Aula 1");
    ASSERT_EQ(state->selection().classroomNames(), QStringList({"Aula 1", "Aula 2"}));
    EXPECT_EQ(state->selection().sceneNames(), QStringList{"Pizarra"});
    ASSERT_TRUE(PresetToFile("Presets/Centro A/Aula 2.presets",
                             {scene("Puerta", -20, 7, 50), scene("Nueva", 6, 6, 6)}));
    takeWrites();
    choose("Centro A", "Aula 2");
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Puerta", "Nueva"}));
    EXPECT_EQ(takeWrites(), (std::vector<std::string>{panTiltWrite(-20, 7), "zoom 50"}));

    choose("Centro B", "Aula 3");
    EXPECT_EQ(state->selection().sceneNames(), QStringList{"Ventana"});
}

// A damaged file read late shows as at start-up before: an empty classroom, the line, and a
// copy kept beside it, once.
TEST_F(LazyReading, ADamagedClassroomReadLateGetsItsLineAndCopy) {
    makeState();
    takeLines();
    choose("Centro B", "Rota");
    const QStringList lines = takeLines();
    EXPECT_EQ(lines.filter("cant read").size(), 1) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.filter("copy kept in").size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(exists("Presets/Centro B/Rota.presets.damaged"));
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_TRUE(state->selection().ListaEscenasDisabled());
    EXPECT_EQ(readBytes("Presets/Centro B/Rota.presets"), "not a scene file");

    choose("Centro B", "Aula 3");
    choose("Centro B", "Rota");
    EXPECT_TRUE(takeLines().filter("cant read").isEmpty()) << "read once";
}

// An edit reads the classroom before it changes it: a scene added to a classroom reached for
// the first time goes after the scenes stored in its file, and removing a centre whose
// classrooms were never read takes them all.
TEST_F(LazyReading, AnEditOfAClassroomNotReadYetKeepsItsScenes) {
    makeState();
    choose("Centro B", "Aula 3");
    toolkit.answerAlert("OK", "Añadida");
    state->store().anadirEscena();
    EXPECT_EQ(FileToPreset("Presets/Centro B/Aula 3.presets").size(), 2);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Ventana", "Añadida"}));
    EXPECT_TRUE(toolkit.alerts().size() == 1) << "no warning of a change from outside";

    choose("Centro A", "Aula 1");
    toolkit.answerAlert("Confirmar");
    state->store().eliminarGrupo();
    EXPECT_FALSE(exists("Presets/Centro A"));
    EXPECT_FALSE(state->selection().centreNames().contains("Centro A"));
}

// After a reload (an import, or the store followed from outside) the classrooms are named
// afresh and read again when chosen.
TEST_F(LazyReading, AReloadReadsChosenClassroomsAfresh) {
    makeState();
    choose("Centro A", "Aula 2");
    store("Centro A", "Aula 2", {scene("Importada", 9, 9, 9)});
    store("Centro C", "Aula 4", {scene("Otra", 8, 8, 8)});
    state->selection().reloadStore();
    EXPECT_TRUE(state->selection().centreNames().contains("Centro C"));
    choose("Centro A", "Aula 2");
    EXPECT_EQ(state->selection().sceneNames(), QStringList{"Importada"});
    choose("Centro C", "Aula 4");
    EXPECT_EQ(state->selection().sceneNames(), QStringList{"Otra"});
}

} // namespace
