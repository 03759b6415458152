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

const QString kSinGrupo = QStringLiteral(" Sin grupo");
using Action = void (ContentView::*)();
using Scenes = QList<ManualPreset>;

// " Sin grupo" with "Aula" (three scenes, "Pizarra" selected), "Norte" with "Aula 1" (one
// scene) and "Aula 2" (none).
class Upkeep : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        store(kSinGrupo, "Aula",
              {scene("Vista", 1, 1, 1), scene("Pizarra", 2, 2, 2), scene("Mesa", 3, 3, 3)});
        store("Norte", "Aula 1", {scene("Puerta", 4, 4, 4)});
        store("Norte", "Aula 2", {});
        makeState();
        state->escenaChosen(1);
        takeWrites();
        takeLines();
    }

    static Scenes storedScenes(const QString& centre, const QString& classroom) {
        return obtenerPresets().value(centre).value(classroom);
    }

    // The action with its dialog answered and, when `warning` is given, the alert after it;
    // neither the disk nor the camera changes.
    void expectRefused(Action action, const std::string& button, const std::string& typed,
                       const std::string& warning = {}) {
        const auto disk = diskSnapshot();
        const QStringList scenes = ListaEscenas, classrooms = ListaSubgrupos;
        toolkit.answerAlert(button, typed.empty() ? std::nullopt : std::optional(typed));
        if (!warning.empty())
            toolkit.answerAlert("Aceptar");
        const size_t alertsBefore = toolkit.alerts().size();
        (*state.*action)();
        EXPECT_EQ(diskSnapshot(), disk);
        EXPECT_EQ(ListaEscenas, scenes);
        EXPECT_EQ(ListaSubgrupos, classrooms);
        EXPECT_TRUE(takeWrites().empty());
        if (!warning.empty()) {
            ASSERT_EQ(toolkit.alerts().size(), alertsBefore + 2);
            EXPECT_EQ(toolkit.alerts().back().messageText, warning);
        }
    }
};

TEST_F(Upkeep, UpdateAsksOnceNamingTheSceneAndStoresThePositionInPlace) {
    pointCamera(30, -12);
    testsupport::setZoomOf(*camera, 77);
    takeWrites();
    expectRefused(&ContentView::updateScene, "Cancelar", "");
    EXPECT_EQ(toolkit.alerts().back().messageText,
              "¿Seguro que desea actualizar la escena «Pizarra» con la posición actual?");
    EXPECT_EQ(toolkit.alerts().back().buttons, (std::vector<std::string>{"Confirmar", "Cancelar"}));

    toolkit.answerAlert("Confirmar");
    state->updateScene();
    EXPECT_EQ(
        storedScenes(kSinGrupo, "Aula"),
        Scenes({scene("Vista", 1, 1, 1), scene("Pizarra", 30, -12, 77), scene("Mesa", 3, 3, 3)}));
    EXPECT_EQ(state->selectedEscena(), 1);
    EXPECT_TRUE(takeWrites().empty()) << "the camera is already there";
    EXPECT_EQ(state->statusText(), QString::fromUtf8("Cámara en «Pizarra»"));

    // Locked, the position is still read and stored.
    state->setLocked(true);
    testsupport::setZoomOf(*camera, 90);
    toolkit.answerAlert("Confirmar");
    state->updateScene();
    EXPECT_EQ(storedScenes(kSinGrupo, "Aula")[1].Zoom, 90);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Upkeep, RenameSceneOffersTheCurrentNameAndKeepsThePlace) {
    expectRefused(&ContentView::renameScene, "Cancelar", "");
    ASSERT_TRUE(toolkit.alerts().back().textField);
    EXPECT_EQ(toolkit.alerts().back().textField->initialText, "Pizarra");
    EXPECT_EQ(toolkit.alerts().back().messageText, "Introduzca el nuevo nombre de la escena");
    expectRefused(&ContentView::renameScene, "OK", "");
    expectRefused(&ContentView::renameScene, "OK", "Pizarra");

    toolkit.answerAlert("OK", "Pizarra / digital");
    state->renameScene();
    EXPECT_EQ(storedScenes(kSinGrupo, "Aula"),
              Scenes({scene("Vista", 1, 1, 1), scene("Pizarra / digital", 2, 2, 2),
                      scene("Mesa", 3, 3, 3)}));
    EXPECT_EQ(ListaEscenas, QStringList({"Vista", "Pizarra / digital", "Mesa"}));
    EXPECT_EQ(state->selectedEscena(), 1);
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Upkeep, UpAndDownMoveTheSceneOnePlaceAndTheSelectionWithIt) {
    struct Step {
        Action action;
        int64_t selected;
        QStringList order;
    };
    const std::vector<Step> steps = {
        {&ContentView::moveSceneUp, 0, {"Pizarra", "Vista", "Mesa"}},
        {&ContentView::moveSceneUp, 0, {"Pizarra", "Vista", "Mesa"}}, // already first
        {&ContentView::moveSceneDown, 1, {"Vista", "Pizarra", "Mesa"}},
        {&ContentView::moveSceneDown, 2, {"Vista", "Mesa", "Pizarra"}},
        {&ContentView::moveSceneDown, 2, {"Vista", "Mesa", "Pizarra"}}, // already last
    };
    for (const Step& step : steps) {
        (*state.*step.action)();
        EXPECT_EQ(state->selectedEscena(), step.selected);
        EXPECT_EQ(ListaEscenas, step.order);
        QStringList onDisk;
        for (const ManualPreset& each : storedScenes(kSinGrupo, "Aula"))
            onDisk.append(each.Name);
        EXPECT_EQ(onDisk, step.order);
    }
    EXPECT_EQ(storedScenes(kSinGrupo, "Aula").last(), scene("Pizarra", 2, 2, 2));
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_TRUE(toolkit.alerts().empty());
}

TEST_F(Upkeep, RenameClassroomRenamesItsFileOnce) {
    const QByteArray bytes = readBytes("Presets/Aula.presets");
    expectRefused(&ContentView::renameClassroom, "Cancelar", "");
    EXPECT_EQ(toolkit.alerts().back().textField->initialText, "Aula");
    toolkit.answerAlert("OK", "Sala Azul");
    state->renameClassroom();
    EXPECT_FALSE(exists("Presets/Aula.presets"));
    EXPECT_EQ(readBytes("Presets/Sala Azul.presets"), bytes);
    EXPECT_EQ(ListaSubgrupos, QStringList({"Sala Azul"}));
    EXPECT_EQ(state->selectedEscena(), 1) << "the same scene stays selected";
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(obtenerPresets().value(kSinGrupo).keys(), QStringList({"Sala Azul"}));
}

TEST_F(Upkeep, RenameCentreRenamesItsFolderWithEverythingInIt) {
    store("Norte", "Aula 3", {scene("Ventana", 5, 5, 5)});
    state->reloadStore();
    state->grupoChosen(1);
    takeWrites();
    toolkit.answerAlert("OK", "Campus Norte");
    state->renameCentre();
    EXPECT_FALSE(exists("Presets/Norte"));
    EXPECT_EQ(FileToPreset("Presets/Campus Norte/Aula 1.presets"),
              Scenes({scene("Puerta", 4, 4, 4)}));
    EXPECT_TRUE(exists("Presets/Campus Norte/Aula 2.presets"));
    EXPECT_EQ(ListaGrupos, QStringList({kSinGrupo, "Campus Norte"}));
    EXPECT_EQ(state->selectedGrupo(), 1);
    EXPECT_EQ(ListaEscenas, QStringList({"Puerta"}));
    EXPECT_TRUE(takeWrites().empty());
    // A classroom not read before the rename is read from where it is now.
    state->subgrupoChosen(2);
    EXPECT_EQ(ListaEscenas, QStringList({"Ventana"}));
}

TEST_F(Upkeep, RenamesRefuseTakenAndInvalidNames) {
    const char* const folderRule =
        "El nombre de un centro o de un aula o espacio no puede contener «/» ni «.»";
    makeFolder("Presets/Sur");
    writeBytes("Presets/Otra.presets", readBytes("Presets/Norte/Aula 2.presets"));
    state->reloadStore();
    takeWrites();
    expectRefused(&ContentView::renameClassroom, "OK", "Otra",
                  "Ya existe un aula o espacio «Otra»");
    expectRefused(&ContentView::renameClassroom, "OK", "a/b", folderRule);
    expectRefused(&ContentView::renameClassroom, "OK", "..", folderRule);
    // The ungrouped centre has no folder: nothing to rename, and no question.
    const size_t alerts = toolkit.alerts().size();
    state->renameCentre();
    EXPECT_EQ(toolkit.alerts().size(), alerts);

    state->grupoChosen(1);
    takeWrites();
    ASSERT_EQ(ListaGrupos.value(1), "Norte");
    expectRefused(&ContentView::renameCentre, "OK", "Sur", "Ya existe un centro «Sur»");
    expectRefused(&ContentView::renameCentre, "OK", "x.y", folderRule);
    expectRefused(&ContentView::renameClassroom, "OK", "Aula 2",
                  "Ya existe un aula o espacio «Aula 2»");
}

// The disk did not take it: the alert says why, the files are byte-identical and the
// window still shows what is stored.
TEST_F(Upkeep, FailedWritesAreShownAndUndone) {
    const auto disk = diskSnapshot();
    {
        FileSizeLimit full(1);
        for (auto [action, button, typed, warning] :
             {std::tuple{&ContentView::updateScene, "Confirmar", "",
                         "No se pudo actualizar la escena «Pizarra»"},
              std::tuple{&ContentView::renameScene, "OK", "Otra",
                         "No se pudo renombrar la escena «Pizarra»"},
              std::tuple{&ContentView::moveSceneDown, "", "",
                         "No se pudo mover la escena «Pizarra»"}}) {
            SCOPED_TRACE(warning);
            if (*button)
                toolkit.answerAlert(button,
                                    *typed ? std::optional<std::string>(typed) : std::nullopt);
            toolkit.answerAlert("Aceptar");
            (*state.*action)();
            EXPECT_EQ(toolkit.alerts().back().messageText, warning);
            EXPECT_EQ(toolkit.alerts().back().informativeText, "File too large");
        }
    }
    const QString tooLong(300, u'x');
    toolkit.answerAlert("OK", tooLong.toStdString());
    toolkit.answerAlert("Aceptar");
    state->renameClassroom();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo renombrar el aula o espacio «Aula»");
    EXPECT_EQ(toolkit.alerts().back().informativeText, "File name too long");

    EXPECT_EQ(diskSnapshot(), disk);
    EXPECT_EQ(ListaEscenas, QStringList({"Vista", "Pizarra", "Mesa"}));
    EXPECT_EQ(ListaSubgrupos, QStringList({"Aula"}));
    EXPECT_EQ(Gruposss[kSinGrupo]["Aula"][1], scene("Pizarra", 2, 2, 2));
}

// A centre removed from outside meanwhile: the rename fails and says so, nothing is made.
TEST_F(Upkeep, RenamingACentreGoneFromOutsideChangesNothing) {
    state->grupoChosen(1);
    ASSERT_TRUE(QDir(inDocuments("Presets/Norte")).removeRecursively());
    toolkit.answerAlert("OK", "Campus");
    toolkit.answerAlert("Aceptar");
    state->renameCentre();
    EXPECT_EQ(toolkit.alerts().back().messageText, "No se pudo renombrar el centro «Norte»");
    EXPECT_FALSE(exists("Presets/Campus"));
    EXPECT_TRUE(Gruposss.contains("Norte"));
}

// A scene list changed from outside is loaded and shown instead of being overwritten.
TEST_F(Upkeep, ClassroomChangedFromOutsideIsLoadedNotOverwritten) {
    ASSERT_TRUE(PresetToFile("Presets/Aula.presets", {scene("Nueva", 9, 9, 9)}));
    const QByteArray outside = readBytes("Presets/Aula.presets");
    toolkit.answerAlert("Aceptar");
    state->moveSceneDown();
    EXPECT_EQ(readBytes("Presets/Aula.presets"), outside);
    EXPECT_EQ(ListaEscenas, QStringList({"Nueva"}));
    EXPECT_EQ(toolkit.alerts().back().messageText,
              "El aula o espacio «Aula» se ha modificado fuera de la aplicación");
}

} // namespace
