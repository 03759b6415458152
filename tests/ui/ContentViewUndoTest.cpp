// Removals go into the store's trash and "Deshacer" puts the last one back byte for byte;
// the trash is never part of the store as the scan or the export see it.

#include "tests/ui/ContentViewFixture.h"

#include "scenes/SceneArchive.h"
#include "scenes/StoreScan.h"
#include "scenes/StoreTrash.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <string>

namespace {

using Action = void (StoreActions::*)();

// " Sin grupo" with "Aula" (two scenes), "Norte" with "Aula 1" (three scenes) and "Aula 2"
// (none).
class Undo : public ContentViewTest {
protected:
    // The cases below count on this layout: "Norte" is centre 1, and choosing it lands on "Aula 1"
    // and its first scene, "A". The start-up recall is drained so later write checks don't see it.
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1), scene("Mesa", 2, 2, 2)});
        store("Norte", "Aula 1", {scene("A", 3, 3, 3), scene("B", 4, 4, 4), scene("C", 5, 5, 5)});
        store("Norte", "Aula 2", {});
        makeState();
        takeWrites();
    }
    // The store as the user keeps it: everything but the trash.
    std::map<QString, QByteArray> storeFiles() const {
        auto files = diskSnapshot();
        // The keys are full paths, so this one test drops the trash folder and everything below
        // it.
        std::erase_if(files, [](const auto& entry) {
            return entry.first.contains(QLatin1String(scenes::kTrashFolderName));
        });
        return files;
    }
};

// One kind of removal and what it must say and restore. The name is more than a label: the test
// compares it with "centre" to know whether the catalogue should get shorter.
struct RemovalCase {
    const char* name;
    void (*select)(ContentView&);
    Action remove;
    const char* informative;
    QString centre, classroom, scene; // selected after the undo: what came back
};

class UndoEachRemoval : public Undo, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(UndoEachRemoval, PutsTheFilesBackByteIdentical) {
    const RemovalCase& c = GetParam();
    c.select(*state);
    takeWrites();
    // Taken before anything was removed, so it holds no trash. The same snapshot can therefore be
    // compared with storeFiles() after the removal and with the whole disk after the undo.
    const auto before = diskSnapshot();
    const SceneCatalogue catalogue = obtenerPresets();
    EXPECT_FALSE(state->store().canUndo());

    // The answer has to be queued before the removal asks its question.
    toolkit.answerAlert("Confirmar");
    (state->store().*c.remove)();
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(toolkit.alerts()[0].informativeText, c.informative);
    // Compared without the trash, because the new trash folder alone would make the snapshots
    // differ even if nothing had left the store.
    EXPECT_NE(storeFiles(), before);
    EXPECT_TRUE(state->store().canUndo());
    // The trash is neither listed nor packed.
    const SceneCatalogue removed = obtenerPresets();
    // The comparison adds 1 only for the centre case: two centres become one, and 1 + 1 equals 2.
    // The other removals keep both centres, so 2 + 0 equals 2.
    EXPECT_EQ(removed.keys().size() + (std::string(c.name) == "centre"), catalogue.keys().size());
    EXPECT_FALSE(removed.contains(scenes::kTrashFolderName));
    // The archive has to lie outside the documents folder, or the snapshot after the undo would
    // contain it and differ from the first.
    const QString archive = home() + "/store.prs";
    ASSERT_TRUE(scenes::exportStore(documents(), archive).ok);
    QFile packed(archive);
    ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
    EXPECT_FALSE(packed.readAll().contains(scenes::kTrashFolderName));
    // The removal may have recalled the scene that took over the selection. Those writes are
    // drained so the later check measures the undo alone.
    takeWrites();

    state->store().undoRemoval();
    EXPECT_EQ(diskSnapshot(), before) << "every file back as it was, and no trash left";
    EXPECT_FALSE(state->store().canUndo());
    // The selection is compared by name, since an index may mean another entry after a removal.
    // value() gives an empty string for an index out of range, which fails the comparison instead
    // of crashing.
    EXPECT_EQ(state->selection().centreNames().value(state->selection().selectedGrupo()), c.centre);
    EXPECT_EQ(state->selection().classroomNames().value(state->selection().selectedSubgrupo()),
              c.classroom);
    EXPECT_EQ(state->selection().sceneNames().value(state->selection().selectedEscena()), c.scene);
    EXPECT_TRUE(takeWrites().empty()) << "the undo shows, it does not move the camera";
    EXPECT_EQ(obtenerPresets().value("Norte").value("Aula 1").size(),
              catalogue.value("Norte").value("Aula 1").size());
}

// The figures in the texts follow from the fixture: "Norte" has two classrooms, with three scenes
// in "Aula 1" and none in "Aula 2". In the cases that remove a centre or a classroom, the first
// scene is expected to be selected after the undo.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoEachRemoval,
    ::testing::Values(
        RemovalCase{"centre", [](ContentView& s) { s.selection().centreChosen(1); },
                    &StoreActions::eliminarGrupo,
                    "El centro «Norte», sus 2 aulas o espacios y sus 3 escenas", "Norte", "Aula 1",
                    "A"},
        RemovalCase{"classroom", [](ContentView& s) { s.selection().centreChosen(1); },
                    &StoreActions::eliminarSubgrupo, "El aula o espacio «Aula 1» y sus 3 escenas",
                    "Norte", "Aula 1", "A"},
        RemovalCase{"ungrouped_classroom", [](ContentView&) {}, &StoreActions::eliminarSubgrupo,
                    "El aula o espacio «Aula» y sus 2 escenas", " Sin grupo", "Aula", "Vista"},
        RemovalCase{"scene",
                    [](ContentView& s) {
                        s.selection().centreChosen(1);
                        // "B" is the middle scene, so the undo must select the scene that returned
                        // and not merely the first in the list.
                        s.selection().sceneChosen(1);
                    },
                    &StoreActions::eliminarEscena, "La escena «B» del aula o espacio «Aula 1»",
                    "Norte", "Aula 1", "B"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, UndoesTheLastRemovalFirstAndRefusesWhatChangedSince) {
    toolkit.answerAlert("Confirmar");
    state->store().eliminarEscena(); // "Vista"
    toolkit.answerAlert("Confirmar");
    // Nothing is chosen in between: with "Vista" gone, "Mesa" is the scene left selected.
    state->store().eliminarEscena(); // "Mesa"
    ASSERT_TRUE(state->selection().sceneNames().isEmpty());
    state->store().undoRemoval();
    EXPECT_EQ(obtenerPresets().value(UngroupedCentre).value("Aula").size(), 1);
    EXPECT_EQ(obtenerPresets().value(UngroupedCentre).value("Aula")[0].Name, "Mesa");

    // A scene added since: putting the old file back would lose it, so nothing is done.
    toolkit.answerAlert("OK", "Nueva");
    // The removal still waiting is that of "Vista", which left a file with "Mesa" alone. The file
    // now holds "Mesa" and "Nueva", so it no longer matches.
    state->store().anadirEscena();
    const auto before = diskSnapshot();
    toolkit.answerAlert("Aceptar");
    state->store().undoRemoval();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo deshacer la eliminación");
    EXPECT_EQ(toolkit.alerts().back().informativeText,
              "El aula o espacio «Aula» se ha modificado desde la eliminación");
    // This snapshot includes the trash, so the refusal leaves the removed files there too, even
    // though canUndo() turns false.
    EXPECT_EQ(diskSnapshot(), before);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Mesa", "Nueva"}));
    EXPECT_FALSE(state->store().canUndo()) << "asking again would only repeat the refusal";
}

// A name taken again since the removal: the undo would put a second one beside it.
struct TakenAgainCase {
    const char* name;
    void (*select)(ContentView&);
    Action remove, add;
    const char* added;
    const char* informative;
};

class UndoTakenAgain : public Undo, public ::testing::WithParamInterface<TakenAgainCase> {};

// Removes an entry and adds one of the same name through the normal actions. The addition must
// leave the undo on offer, so that the refusal comes from undoRemoval() itself.
TEST_P(UndoTakenAgain, IsRefusedNamingWhatCameBack) {
    const TakenAgainCase& c = GetParam();
    c.select(*state);
    toolkit.answerAlert("Confirmar");
    (state->store().*c.remove)();
    toolkit.answerAlert("OK", c.added);
    (state->store().*c.add)();
    ASSERT_TRUE(state->store().canUndo());
    const auto before = diskSnapshot();
    // The refusal is an alert too and needs its own answer, queued ahead of the call.
    toolkit.answerAlert("Aceptar");
    state->store().undoRemoval();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo deshacer la eliminación");
    EXPECT_EQ(toolkit.alerts().back().informativeText, c.informative);
    EXPECT_EQ(diskSnapshot(), before);
    EXPECT_FALSE(state->store().canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UndoTakenAgain,
    ::testing::Values(TakenAgainCase{"classroom",
                                     [](ContentView& s) { s.selection().centreChosen(1); },
                                     &StoreActions::eliminarSubgrupo, &StoreActions::anadirSubgrupo,
                                     "Aula 1", "Ya existe de nuevo un aula o espacio «Aula 1»"},
                      TakenAgainCase{"centre",
                                     [](ContentView& s) { s.selection().centreChosen(1); },
                                     &StoreActions::eliminarGrupo, &StoreActions::anadirGrupo,
                                     "Norte", "Ya existe de nuevo un centro «Norte»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, NothingToUndoDoesNothing) {
    const auto before = diskSnapshot();
    state->store().undoRemoval();
    EXPECT_TRUE(toolkit.alerts().empty());
    EXPECT_EQ(diskSnapshot(), before);
}

TEST_F(Undo, TrashIsEmptiedOfOldRemovalsOnly) {
    toolkit.answerAlert("Confirmar");
    state->store().eliminarEscena();
    scenes::purgeTrash();
    EXPECT_TRUE(scenes::hasRemovalToUndo()) << "a removal of today is kept";
    // A limit of minus one hour makes every removal old enough: one made just now has an age of
    // about 0, which is more than -1 hour. The test needs no waiting and no changed clock.
    scenes::purgeTrash(std::chrono::hours(-1));
    EXPECT_FALSE(scenes::hasRemovalToUndo());
}

} // namespace
