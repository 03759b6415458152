// Scene upkeep from the window: each change read back from the store as a fresh start would
// read it, its refusals, and a write the disk did not take.

#include "tests/ui/ContentViewFixture.h"

#include "bridge/PositionService.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"

#include <QDir>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Action = void (StoreActions::*)();
using Scenes = QList<ManualPreset>;

// " Sin grupo" with "Aula" (three scenes, "Pizarra" selected), "Norte" with "Aula 1" (one
// scene) and "Aula 2" (none).
class Upkeep : public ContentViewTest {
protected:
    // The files are written before makeState() so that the state finds them when it loads. Scene
    // index 1 is the second of three, "Pizarra", stored at 2, 2, 2. takeWrites() and takeLines()
    // come last to drop what the start and the choice produced, so a test that expects no writes
    // judges its own action alone.
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2), scene("Mesa", 3, 3, 3)});
        store("Norte", "Aula 1", {scene("Puerta", 4, 4, 4)});
        store("Norte", "Aula 2", {});
        makeState();
        state->selection().sceneChosen(1);
        takeWrites();
        takeLines();
    }

    // Goes through obtenerPresets() and not through the state, so a change held only in memory
    // does not show here. An unknown centre or classroom gives an empty list, because value()
    // falls back to a default.
    static Scenes storedScenes(const QString& centre, const QString& classroom) {
        return obtenerPresets().value(centre).value(classroom);
    }

    // The action with its dialog answered and, when `warning` is given, the alert after it;
    // neither the disk nor the camera changes.
    void expectRefused(Action action, const std::string& button, const std::string& typed,
                       const std::string& warning = {}) {
        // Copies from before the action: the files and both name lists are compared with them
        // afterwards, so a refusal has to leave disk and window alike as they were.
        const auto disk = diskSnapshot();
        const QStringList scenes = state->selection().sceneNames(),
                          classrooms = state->selection().classroomNames();
        // Answers are queued before the call because the dialogs run inside it, the question's
        // first and the warning's second. An empty `typed` is passed as no text at all, not as an
        // empty string.
        toolkit.answerAlert(button, typed.empty() ? std::nullopt : std::optional(typed));
        if (!warning.empty())
            toolkit.answerAlert("Aceptar");
        const size_t alertsBefore = toolkit.alerts().size();
        (state->store().*action)();
        EXPECT_EQ(diskSnapshot(), disk);
        EXPECT_EQ(state->selection().sceneNames(), scenes);
        EXPECT_EQ(state->selection().classroomNames(), classrooms);
        EXPECT_TRUE(takeWrites().empty());
        if (!warning.empty()) {
            // Two more alerts than before: the question and the warning that turns its answer
            // down. ASSERT keeps back() from being read if they did not come, but it leaves only
            // this helper; the calling test goes on.
            ASSERT_EQ(toolkit.alerts().size(), alertsBefore + 2);
            EXPECT_EQ(toolkit.alerts().back().messageText, warning);
        }
    }
};

TEST_F(Upkeep, UpdateAsksOnceNamingTheSceneAndStoresThePositionInPlace) {
    // 30, -12 and zoom 77 differ from the stored 2, 2, 2 in every value, so an update that wrongly
    // went through after "Cancelar" would change the disk snapshot.
    pointCamera(30, -12);
    testsupport::setZoomOf(*camera, 77);
    takeWrites();
    expectRefused(&StoreActions::updateScene, "Cancelar", "");
    EXPECT_EQ(toolkit.alerts().back().messageText,
              "¿Seguro que desea actualizar la escena «Pizarra» con la posición actual?");
    EXPECT_EQ(toolkit.alerts().back().buttons, (std::vector<std::string>{"Confirmar", "Cancelar"}));

    toolkit.answerAlert("Confirmar");
    state->store().updateScene();
    // The whole list is compared: "Pizarra" takes the camera's three values and keeps its name and
    // middle place, and its neighbours keep theirs.
    EXPECT_EQ(
        storedScenes(UngroupedCentre, "Aula"),
        Scenes({scene("Vista", 1, 1, 1), scene("Pizarra", 30, -12, 77), scene("Mesa", 3, 3, 3)}));
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_TRUE(takeWrites().empty()) << "the camera is already there";
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Pizarra»"));

    // Locked, the position is still read and stored.
    state->camera().setLocked(true);
    // Another zoom than the 77 just stored, so that the second update can be told from the first.
    testsupport::setZoomOf(*camera, 90);
    toolkit.answerAlert("Confirmar");
    state->store().updateScene();
    EXPECT_EQ(storedScenes(UngroupedCentre, "Aula")[1].Zoom, 90);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Upkeep, RenameSceneOffersTheCurrentNameAndKeepsThePlace) {
    expectRefused(&StoreActions::renameScene, "Cancelar", "");
    // No warning was expected, so the last alert is the rename dialog itself. The field is
    // optional and has to be there before it is dereferenced.
    ASSERT_TRUE(toolkit.alerts().back().textField);
    EXPECT_EQ(toolkit.alerts().back().textField->initialText, "Pizarra");
    EXPECT_EQ(toolkit.alerts().back().messageText, "Introduzca el nuevo nombre de la escena");
    // OK without text and OK with the unchanged name both end quietly: no `warning` is passed, so
    // no second alert is answered.
    expectRefused(&StoreActions::renameScene, "OK", "");
    expectRefused(&StoreActions::renameScene, "OK", "Pizarra");

    // A slash is accepted here, while centres and classrooms refuse it: a scene's name is kept
    // inside the classroom's file and never becomes part of a path.
    toolkit.answerAlert("OK", "Pizarra / digital");
    state->store().renameScene();
    EXPECT_EQ(storedScenes(UngroupedCentre, "Aula"),
              Scenes({scene("Vista", 1, 1, 1), scene("Pizarra / digital", 2, 2, 2),
                      scene("Mesa", 3, 3, 3)}));
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "Pizarra / digital", "Mesa"}));
    EXPECT_EQ(state->selection().selectedEscena(), 1);
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Pizarra / digital»"))
        << "the status line names the scene as it is called now";
}

TEST_F(Upkeep, UpAndDownMoveTheSceneOnePlaceAndTheSelectionWithIt) {
    // `selected` and `order` are what is expected once `action` has run.
    struct Step {
        Action action;
        int64_t selected;
        QStringList order;
    };
    // The steps build on each other, each starting where the one before ended. From "Pizarra" at
    // 1, the first move up gives 0, the second changes nothing, and three moves down give 1, 2 and
    // 2 again.
    const std::vector<Step> steps = {
        {&StoreActions::moveSceneUp, 0, {"Pizarra", "Vista", "Mesa"}},
        {&StoreActions::moveSceneUp, 0, {"Pizarra", "Vista", "Mesa"}}, // already first
        {&StoreActions::moveSceneDown, 1, {"Vista", "Pizarra", "Mesa"}},
        {&StoreActions::moveSceneDown, 2, {"Vista", "Mesa", "Pizarra"}},
        {&StoreActions::moveSceneDown, 2, {"Vista", "Mesa", "Pizarra"}}, // already last
    };
    for (const Step& step : steps) {
        (state->store().*step.action)();
        EXPECT_EQ(state->selection().selectedEscena(), step.selected);
        EXPECT_EQ(state->selection().sceneNames(), step.order);
        // The order is checked in the file as well as in the window after each step, so the two
        // cannot drift apart halfway and agree again at the end.
        QStringList onDisk;
        for (const ManualPreset& each : storedScenes(UngroupedCentre, "Aula"))
            onDisk.append(each.Name);
        EXPECT_EQ(onDisk, step.order);
    }
    // Position and zoom travel with the name: the last scene is still 2, 2, 2 and has not taken
    // over the values of the place it moved to.
    EXPECT_EQ(storedScenes(UngroupedCentre, "Aula").last(), scene("Pizarra", 2, 2, 2));
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_TRUE(toolkit.alerts().empty());
}

TEST_F(Upkeep, RenameClassroomRenamesItsFileOnce) {
    // Read before the rename, as the old path is gone afterwards. Equal bytes under the new name
    // show that the scenes came through unaltered.
    const QByteArray bytes = readBytes("Presets/Aula.presets");
    expectRefused(&StoreActions::renameClassroom, "Cancelar", "");
    EXPECT_EQ(toolkit.alerts().back().textField->initialText, "Aula");
    toolkit.answerAlert("OK", "Sala Azul");
    state->store().renameClassroom();
    EXPECT_FALSE(exists("Presets/Aula.presets"));
    EXPECT_EQ(readBytes("Presets/Sala Azul.presets"), bytes);
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"Sala Azul"}));
    EXPECT_EQ(state->selection().selectedEscena(), 1) << "the same scene stays selected";
    EXPECT_TRUE(takeWrites().empty());
    // The exact key list also rules out a second classroom left under the old name.
    EXPECT_EQ(obtenerPresets().value(UngroupedCentre).keys(), QStringList({"Sala Azul"}));
}

TEST_F(Upkeep, RenameCentreRenamesItsFolderWithEverythingInIt) {
    // "Aula 3" is stored after SetUp() made the state, so reloadStore() is needed before the
    // window knows it. Centre 1 is "Norte", after the ungrouped one at 0, and takeWrites() drops
    // whatever choosing it sent.
    store("Norte", "Aula 3", {scene("Ventana", 5, 5, 5)});
    state->selection().reloadStore();
    state->selection().centreChosen(1);
    takeWrites();
    toolkit.answerAlert("OK", "Campus Norte");
    state->store().renameCentre();
    EXPECT_FALSE(exists("Presets/Norte"));
    EXPECT_EQ(FileToPreset("Presets/Campus Norte/Aula 1.presets"),
              Scenes({scene("Puerta", 4, 4, 4)}));
    EXPECT_TRUE(exists("Presets/Campus Norte/Aula 2.presets"));
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "Campus Norte"}));
    EXPECT_EQ(state->selection().selectedGrupo(), 1);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Puerta"}));
    EXPECT_TRUE(takeWrites().empty());
    // A classroom not read before the rename is read from where it is now.
    state->selection().classroomChosen(2);
    // Index 2 is "Aula 3", after "Aula 1" and "Aula 2". A path remembered from before the rename
    // would point into the folder that no longer exists, and "Ventana" would not appear.
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Ventana"}));
}

TEST_F(Upkeep, RenamesRefuseTakenAndInvalidNames) {
    const char* const folderRule =
        "El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»";
    // Names to clash with: "Sur" is a centre without classrooms, and "Otra" a classroom without
    // scenes, made from the bytes of the empty "Aula 2". The reload makes both known to the state.
    makeFolder("Presets/Sur");
    writeBytes("Presets/Otra.presets", readBytes("Presets/Norte/Aula 2.presets"));
    state->selection().reloadStore();
    takeWrites();
    expectRefused(&StoreActions::renameClassroom, "OK", "Otra",
                  "Ya existe un aula o espacio «Otra»");
    // One name for each forbidden character; "a/b" and ".." would otherwise lead to another
    // folder.
    expectRefused(&StoreActions::renameClassroom, "OK", "a/b", folderRule);
    expectRefused(&StoreActions::renameClassroom, "OK", "..", folderRule);
    // The ungrouped centre has no folder: nothing to rename, and no question.
    const size_t alerts = toolkit.alerts().size();
    state->store().renameCentre();
    EXPECT_EQ(toolkit.alerts().size(), alerts);

    state->selection().centreChosen(1);
    takeWrites();
    // The messages below depend on "Norte" being the selected centre, so its index is confirmed
    // first.
    ASSERT_EQ(state->selection().centreNames().value(1), "Norte");
    expectRefused(&StoreActions::renameCentre, "OK", "Sur", "Ya existe un centro «Sur»");
    expectRefused(&StoreActions::renameCentre, "OK", "x.y", folderRule);
    expectRefused(&StoreActions::renameClassroom, "OK", "Aula 2",
                  "Ya existe un aula o espacio «Aula 2»");
    // A name differing only in case is refused with a message of its own, which quotes the
    // existing "Aula 2" and not the typed "AULA 2".
    expectRefused(&StoreActions::renameClassroom, "OK", "AULA 2",
                  "Ya existe un aula o espacio «Aula 2», que solo se diferencia en mayúsculas y "
                  "minúsculas");
    expectRefused(&StoreActions::renameCentre, "OK", "sur",
                  "Ya existe un centro «Sur», que solo se diferencia en mayúsculas y minúsculas");
    // Its own name in other letters is no clash.
    toolkit.answerAlert("OK", "NORTE");
    state->store().renameCentre();
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "NORTE", "Sur"}));
}

// The disk did not take it: the alert says why, the files are byte-identical and the
// window still shows what is stored.
TEST_F(Upkeep, FailedWritesAreShownAndUndone) {
    const auto disk = diskSnapshot();
    {
        // Lives only for this block, so that the classroom rename further down fails for the
        // length of its name and not for the size of a file.
        FileSizeLimit full(1);
        // Each row holds the action, the button and text that answer its question, and the
        // expected message. Empty strings stand for no question and no text: a move asks nothing,
        // so its only alert is the failure.
        for (auto [action, button, typed, warning] :
             {std::tuple{&StoreActions::updateScene, "Confirmar", "",
                         "No se pudo actualizar la escena «Pizarra»"},
              std::tuple{&StoreActions::renameScene, "OK", "Otra",
                         "No se pudo renombrar la escena «Pizarra»"},
              std::tuple{&StoreActions::moveSceneDown, "", "",
                         "No se pudo mover la escena «Pizarra»"}}) {
            SCOPED_TRACE(warning);
            // Tests the first character, so "" queues no answer for a dialog that does not open.
            if (*button)
                toolkit.answerAlert(button,
                                    *typed ? std::optional<std::string>(typed) : std::nullopt);
            toolkit.answerAlert("Aceptar");
            (state->store().*action)();
            EXPECT_EQ(toolkit.alerts().back().messageText, warning);
            EXPECT_EQ(toolkit.alerts().back().informativeText, "File too large");
        }
    }
    // 300 characters exceed the 255 bytes that common file systems allow for one name, so the
    // system itself refuses the rename.
    const QString tooLong(300, u'x');
    toolkit.answerAlert("OK", tooLong.toStdString());
    toolkit.answerAlert("Aceptar");
    state->store().renameClassroom();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo renombrar el aula o espacio «Aula»");
    EXPECT_EQ(toolkit.alerts().back().informativeText, "File name too long");

    EXPECT_EQ(diskSnapshot(), disk);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "Pizarra", "Mesa"}));
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"Aula"}));
    // The catalogue in memory is checked too: the failed rename and move must not linger there
    // after the file kept its old contents.
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"][1],
              scene("Pizarra", 2, 2, 2));
}

// A centre removed from outside meanwhile: the rename fails and says so, nothing is made.
TEST_F(Upkeep, RenamingACentreGoneFromOutsideChangesNothing) {
    // The centre is chosen while its folder still exists and removed afterwards, so the state
    // works from a catalogue that no longer matches the disk.
    state->selection().centreChosen(1);
    ASSERT_TRUE(QDir(inDocuments("Presets/Norte")).removeRecursively());
    toolkit.answerAlert("OK", "Campus");
    toolkit.answerAlert("Aceptar");
    state->store().renameCentre();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo renombrar el centro «Norte»");
    EXPECT_FALSE(exists("Presets/Campus"));
    // The failed rename does not drop the centre from the catalogue either.
    EXPECT_TRUE(state->selection().catalogue().contains("Norte"));
}

// A scene list changed from outside is loaded and shown instead of being overwritten.
TEST_F(Upkeep, ClassroomChangedFromOutsideIsLoadedNotOverwritten) {
    // Written straight to the file, behind the state's back: the state still holds three scenes,
    // and moving "Pizarra" down would put them over "Nueva".
    ASSERT_TRUE(PresetToFile("Presets/Aula.presets", {scene("Nueva", 9, 9, 9)}));
    const QByteArray outside = readBytes("Presets/Aula.presets");
    // One answer is enough, since a move asks nothing and the only alert is the notice of the
    // outside change.
    toolkit.answerAlert("Aceptar");
    state->store().moveSceneDown();
    EXPECT_EQ(readBytes("Presets/Aula.presets"), outside);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Nueva"}));
    EXPECT_EQ(toolkit.alerts().back().messageText,
              "El aula o espacio «Aula» se ha modificado fuera de la aplicación");
}

} // namespace
