#include "tests/ui/ContentViewFixture.h"

#include "bridge/PositionService.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreScan.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Not UngroupedCentre: a global of another file may not be made yet when this one is.
using Action = void (StoreActions::*)();

// " Sin grupo" with "Aula" (one scene), and "Norte" with "Aula 1" (one scene); the state
// made over it, its start-up recall and lines taken.
class Editing : public ContentViewTest {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1)});
        store("Norte", "Aula 1", {scene("Pizarra", 2, 2, 2)});
        makeState();
        takeWrites();
        takeLines();
    }

    struct Lists {
        QStringList grupos, subgrupos, escenas;
        bool operator==(const Lists&) const = default;
    };
    Lists lists() const {
        return {state->selection().centreNames(), state->selection().classroomNames(),
                state->selection().sceneNames()};
    }

    // Runs the action with its dialog answered (and the warning after it, when one is
    // expected), and checks that neither the disk, the lists, the catalogue nor the camera
    // changed.
    void expectNothingChanged(Action action, const std::string& button, const QString& name,
                              bool warned = false) {
        const auto disk = diskSnapshot();
        const Lists before = lists();
        const SceneCatalogue catalogue = state->selection().catalogue();
        toolkit.answerAlert(button,
                            name.isEmpty() ? std::nullopt : std::optional(name.toStdString()));
        if (warned)
            toolkit.answerAlert("Aceptar");
        (state->store().*action)();
        EXPECT_EQ(diskSnapshot(), disk);
        EXPECT_EQ(lists(), before);
        EXPECT_EQ(state->selection().catalogue().keys(), catalogue.keys());
        EXPECT_TRUE(takeWrites().empty());
    }

    toolkit::AlertSpec lastAlert() const { return toolkit.alerts().back(); }
};

struct DialogCase {
    const char* name;
    Action action;
    const char* question;
    bool asksName;
    const char* informative = ""; // what a removal says goes
    bool onNorte = false;         // asked with "Norte" chosen: the ungrouped centre stays
};

class Dialogs : public Editing, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(Dialogs, AskTheActionsQuestionAndCancelChangesNothing) {
    const DialogCase& c = GetParam();
    if (c.onNorte) {
        state->selection().centreChosen(1);
        takeWrites();
        takeLines();
    }
    toolkit.answerAlert("Cancelar");
    const auto disk = diskSnapshot();
    const Lists before = lists();
    (state->store().*c.action)();

    toolkit::AlertSpec expected;
    expected.messageText = c.question;
    expected.informativeText = c.informative;
    expected.style = toolkit::AlertStyle::Question;
    if (c.asksName) {
        expected.buttons = {"OK", "Cancelar"};
        expected.textField = toolkit::TextFieldSpec{"", 200, 24};
    } else {
        expected.buttons = {"Confirmar", "Cancelar"};
    }
    EXPECT_EQ(toolkit.alerts(), std::vector<toolkit::AlertSpec>{expected});
    EXPECT_EQ(takeLines(), c.asksName ? QStringList({""}) : QStringList());
    EXPECT_EQ(diskSnapshot(), disk);
    EXPECT_EQ(lists(), before);
    EXPECT_TRUE(takeWrites().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dialogs,
    ::testing::Values(DialogCase{"anadirGrupo", &StoreActions::anadirGrupo,
                                 "Introduzca el nombre del centro", true},
                      DialogCase{"eliminarGrupo", &StoreActions::eliminarGrupo,
                                 "¿Seguro que desea eliminar el centro?", false,
                                 "El centro «Norte», su aula o espacio y su escena", true},
                      DialogCase{"anadirSubgrupo", &StoreActions::anadirSubgrupo,
                                 "Introduzca el nombre del aula o espacio", true},
                      DialogCase{"eliminarSubgrupo", &StoreActions::eliminarSubgrupo,
                                 "¿Seguro que desea eliminar el aula o espacio?", false,
                                 "El aula o espacio «Aula» y su escena"},
                      DialogCase{"anadirEscena", &StoreActions::anadirEscena,
                                 "Introduzca el nombre de la escena", true},
                      DialogCase{"eliminarEscena", &StoreActions::eliminarEscena,
                                 "¿Seguro que desea eliminar la escena?", false,
                                 "La escena «Vista» del aula o espacio «Aula»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Editing, EmptyNameChangesNothingSilently) {
    for (Action action :
         {&StoreActions::anadirGrupo, &StoreActions::anadirSubgrupo, &StoreActions::anadirEscena}) {
        expectNothingChanged(action, "OK", "");
        EXPECT_EQ(takeLines(), QStringList({""}));
    }
    EXPECT_EQ(toolkit.alerts().size(), 3u) << "only the three name dialogs";
}

// The names the folder rules refuse never reach the disk: ".." would be the documents
// folder itself, "a/b" another folder, and a "." would not read back as typed.
TEST_F(Editing, RefusedCentreAndClassroomNamesChangeNothingOnDisk) {
    for (Action action : {&StoreActions::anadirGrupo, &StoreActions::anadirSubgrupo})
        for (const QString name : {"..", ".", "a/b", "/", "Aula 1.2", "../../x"}) {
            SCOPED_TRACE(name.toStdString());
            expectNothingChanged(action, "OK", name, true);
            EXPECT_EQ(takeLines(), QStringList({name}));
            EXPECT_EQ(lastAlert().messageText, "El nombre de un centro o de un aula o espacio no "
                                               "puede contener «/» ni «.»");
            EXPECT_EQ(lastAlert().buttons, std::vector<std::string>{"Aceptar"});
        }
}

TEST_F(Editing, SceneNamesKeepEveryCharacter) {
    toolkit.answerAlert("OK", "../a/b. c");
    state->store().anadirEscena();
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "../a/b. c"}));
    EXPECT_EQ(toolkit.alerts().size(), 1u);
}

// A name already there is refused with a warning, and so is one that differs only in case:
// the store may travel to a Windows or macOS disk, where the two would be one folder or file.
struct TakenCase {
    const char* name;
    Action action;
    const char* typed;
    const char* warning;
    const char* informative;
};

class TakenNames : public Editing, public ::testing::WithParamInterface<TakenCase> {};

TEST_P(TakenNames, AreRefusedWithAWarning) {
    const TakenCase& c = GetParam();
    expectNothingChanged(c.action, "OK", QString::fromUtf8(c.typed), true);
    ASSERT_EQ(toolkit.alerts().size(), 2u);
    EXPECT_EQ(lastAlert().messageText, c.warning);
    EXPECT_EQ(lastAlert().informativeText, c.informative);
    EXPECT_EQ(lastAlert().buttons, std::vector<std::string>{"Aceptar"});
}

const char* const kCaseOnly = "En Windows y macOS los dos nombres serían uno solo.";

INSTANTIATE_TEST_SUITE_P(
    Table, TakenNames,
    ::testing::Values(
        TakenCase{"centre", &StoreActions::anadirGrupo, "Norte", "Ya existe un centro «Norte»", ""},
        TakenCase{"centre_case", &StoreActions::anadirGrupo, "norte",
                  "Ya existe un centro «Norte», que solo se diferencia en mayúsculas y "
                  "minúsculas",
                  kCaseOnly},
        TakenCase{"ungrouped_case", &StoreActions::anadirGrupo, " SIN GRUPO",
                  "Ya existe un centro « Sin grupo», que solo se diferencia en mayúsculas y "
                  "minúsculas",
                  kCaseOnly},
        TakenCase{"classroom", &StoreActions::anadirSubgrupo, "Aula",
                  "Ya existe un aula o espacio «Aula»", ""},
        TakenCase{"classroom_case", &StoreActions::anadirSubgrupo, "aULA",
                  "Ya existe un aula o espacio «Aula», que solo se diferencia en mayúsculas y "
                  "minúsculas",
                  kCaseOnly}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Editing, BlankNamesAreNoNames) {
    // Blanks alone would be an invisible entry: they count as no name at all.
    for (const char* blanks : {"   ", " \t "}) {
        toolkit.answerAlert("OK", blanks);
        state->store().anadirGrupo();
        EXPECT_FALSE(QFileInfo::exists(inDocuments(QStringLiteral("Presets/") + blanks)));
    }
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre, "Norte"}));
    EXPECT_EQ(toolkit.alerts().size(), 2u) << "only the name dialogs";
}

// Adding selects what was added, so the camera stays where it is: a new centre or classroom
// holds no scene to recall.
TEST_F(Editing, AddingACentreCreatesItsFolderAndSelectsIt) {
    toolkit.answerAlert("OK", "Centro Norte");
    state->store().anadirGrupo();
    EXPECT_TRUE(QFileInfo(inDocuments("Presets/Centro Norte")).isDir());
    EXPECT_EQ(state->selection().centreNames(),
              QStringList({UngroupedCentre, "Centro Norte", "Norte"}));
    EXPECT_EQ(state->selection().selectedGrupo(), 1);
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_EQ(flags(), kAllDisabled);
    EXPECT_EQ(takeLines(), QStringList({"Centro Norte", urlLine("Presets/Centro Norte"),
                                        "Actualizando grupos", "Actualizando subgrupos"}));
    EXPECT_TRUE(takeWrites().empty());
    EXPECT_EQ(obtenerPresets().value("Centro Norte"), ClassroomMap());
}

TEST_F(Editing, AddingAClassroomWritesItsEmptyFileWhereItsCentreLivesAndSelectsIt) {
    toolkit.answerAlert("OK", "Aula 2");
    state->store().anadirSubgrupo();
    EXPECT_TRUE(exists("Presets/Aula 2.presets"));
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"Aula", "Aula 2"}));
    EXPECT_EQ(state->selection().selectedSubgrupo(), 1);
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_EQ(flags(), (std::array<bool, 5>{false, true, false, false, true}));
    EXPECT_TRUE(takeWrites().empty());

    state->selection().centreChosen(1);
    takeWrites();
    toolkit.answerAlert("OK", "Aula 0");
    state->store().anadirSubgrupo();
    EXPECT_EQ(FileToPreset("Presets/Norte/Aula 0.presets"), QList<ManualPreset>());
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"Aula 0", "Aula 1"}));
    EXPECT_EQ(state->selection().selectedSubgrupo(), 0);
    EXPECT_TRUE(takeWrites().empty());
    const SceneCatalogue reread = obtenerPresets();
    EXPECT_EQ(reread.value(UngroupedCentre).value("Aula 2"), QList<ManualPreset>());
    EXPECT_TRUE(reread.value("Norte").contains("Aula 0"));
}

// Its "Eliminar" is disabled; reached anyway, the removal asks nothing and changes nothing.
TEST_F(Editing, RemovingTheUngroupedCentreAsksNothingAndDoesNothing) {
    const auto disk = diskSnapshot();
    const Lists before = lists();
    state->store().eliminarGrupo();
    EXPECT_TRUE(toolkit.alerts().empty());
    EXPECT_EQ(diskSnapshot(), disk);
    EXPECT_EQ(lists(), before);
    EXPECT_TRUE(takeLines().isEmpty());
    EXPECT_FALSE(state->store().canUndo());
}

TEST_F(Editing, RemovingACentreRemovesItsFolderWithItsClassrooms) {
    state->selection().centreChosen(1);
    toolkit.answerAlert("Confirmar");
    state->store().eliminarGrupo();
    EXPECT_FALSE(exists("Presets/Norte"));
    EXPECT_TRUE(exists("Presets/Aula.presets"));
    EXPECT_EQ(state->selection().centreNames(), QStringList({UngroupedCentre}));
    EXPECT_EQ(state->selection().selectedGrupo(), 0);
}

TEST_F(Editing, RemovingAClassroomRemovesOnlyItsFile) {
    toolkit.answerAlert("Confirmar");
    state->store().eliminarSubgrupo();
    EXPECT_FALSE(exists("Presets/Aula.presets"));
    EXPECT_TRUE(exists("Presets/Norte/Aula 1.presets"));
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_EQ(flags(), kAllDisabled);
}

// Read from another file of its name, the classroom would come back at the next start.
TEST_F(Editing, RemovingAClassroomRemovesTheFileItWasReadFrom) {
    ASSERT_TRUE(QFile::rename(inDocuments("Presets/Aula.presets"),
                              inDocuments("Presets/Aula.copia.presets")));
    toolkit.answerAlert("Confirmar");
    state->store().eliminarSubgrupo();
    EXPECT_FALSE(exists("Presets/Aula.copia.presets"));
    EXPECT_TRUE(exists("Presets/Norte/Aula 1.presets"));
    EXPECT_TRUE(obtenerPresets().value(UngroupedCentre).isEmpty());
}

// Removed from outside meanwhile: the disk already holds what the user asked for, so the
// window follows it without an alert.
TEST_F(Editing, RemovingWhatIsAlreadyGoneFollowsTheDisk) {
    ASSERT_TRUE(QFile::remove(inDocuments("Presets/Aula.presets")));
    toolkit.answerAlert("Confirmar");
    state->store().eliminarSubgrupo();
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_EQ(toolkit.alerts().size(), 1u);
}

// A removal moves the selection on and leaves the camera where it is, also when what ends
// up selected holds a scene; the status line goes on naming where the camera really is.
struct RemovalCase {
    const char* name;
    void (*before)(ContentView&); // chooses what is removed, and may move the camera
    Action remove;
    const char* centre;
    const char* classroom;
    const char* scene; // selected afterwards
    const char* status;
};

class RemovalKeepsTheCamera : public ContentViewTest,
                              public ::testing::WithParamInterface<RemovalCase> {
protected:
    void SetUp() override {
        ContentViewTest::SetUp();
        store(UngroupedCentre, "Aula", {scene("Vista", 1, 1, 1), scene("Mesa", 2, 2, 2)});
        store(UngroupedCentre, "Biblioteca", {scene("Libro", 3, 3, 3)});
        store("Norte", "Aula 1", {scene("Pizarra", 4, 4, 4)});
        makeState();
    }
};

TEST_P(RemovalKeepsTheCamera, SelectsTheNextWithoutARecall) {
    const RemovalCase& c = GetParam();
    c.before(*state);
    state->camera().settleCamera();
    takeWrites();
    toolkit.answerAlert("Confirmar");
    (state->store().*c.remove)();
    state->camera().settleCamera();
    EXPECT_TRUE(takeWrites().empty());
    const SelectionModel& selection = state->selection();
    EXPECT_EQ(selection.centreNames().value(selection.selectedGrupo()), c.centre);
    EXPECT_EQ(selection.classroomNames().value(selection.selectedSubgrupo()), c.classroom);
    EXPECT_EQ(selection.sceneNames().value(selection.selectedEscena()), c.scene);
    EXPECT_EQ(state->camera().statusText(), QString::fromUtf8(c.status));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RemovalKeepsTheCamera,
    ::testing::Values(RemovalCase{"scene", [](ContentView&) {}, &StoreActions::eliminarEscena,
                                  " Sin grupo", "Aula", "Mesa", "Cámara en «Vista»"},
                      RemovalCase{"scene_after_a_move",
                                  [](ContentView& s) {
                                      s.camera().manualMove(Move::Right, MoveSize::Button);
                                  },
                                  &StoreActions::eliminarEscena, " Sin grupo", "Aula", "Mesa",
                                  "Cámara movida desde «Vista»"},
                      RemovalCase{"classroom", [](ContentView&) {}, &StoreActions::eliminarSubgrupo,
                                  " Sin grupo", "Biblioteca", "Libro", "Cámara en «Vista»"},
                      RemovalCase{"centre", [](ContentView& s) { s.selection().centreChosen(1); },
                                  &StoreActions::eliminarGrupo, " Sin grupo", "Aula", "Vista",
                                  "Cámara en «Pizarra»"}),
    [](const auto& info) { return std::string(info.param.name); });

// Gone from the disk meanwhile: the disk's scenes are shown, and the camera stays too.
TEST_F(Editing, RemovingWhatChangedOutsideShowsTheDiskWithoutARecall) {
    store(UngroupedCentre, "Aula", {scene("Desde script", 5, 5, 5)});
    toolkit.answerAlert("Confirmar");
    toolkit.answerAlert("Aceptar");
    state->store().eliminarEscena();
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Desde script"}));
    EXPECT_TRUE(takeWrites().empty());
}

TEST_F(Editing, AddingASceneAppendsItAndSelectsItWhereTheCameraIs) {
    pointCamera(30, -12);
    testsupport::setZoomOf(*camera, 77);
    takeWrites();
    for (const char* name : {"Nueva", "Nueva"}) {
        toolkit.answerAlert("OK", name);
        state->store().anadirEscena();
        EXPECT_TRUE(takeWrites().empty()) << "the camera stays where it was stored";
        EXPECT_EQ(state->selection().selectedEscena(), state->selection().sceneNames().size() - 1);
        EXPECT_EQ(state->camera().statusText(), QString::fromUtf8("Cámara en «Nueva»"));
    }
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "Nueva", "Nueva"}));
    EXPECT_EQ(state->selection().selectedEscena(), 2);
    EXPECT_EQ(FileToPreset("Presets/Aula.presets"),
              QList<ManualPreset>({scene("Vista", 1, 1, 1), scene("Nueva", 30, -12, 77),
                                   scene("Nueva", 30, -12, 77)}));
}

// The camera alert, nothing stored, and the window waits for the camera instead of ending.
TEST_F(Editing, AddingASceneWithoutCameraStoresNothing) {
    const QByteArray before = readBytes("Presets/Aula.presets");
    camera->unplug();
    toolkit.answerAlert("OK", "Nueva");
    toolkit.answerAlert("Aceptar");
    state->store().anadirEscena();
    EXPECT_EQ(toolkit.alerts().back().messageText, "Error en la comunicación con la cámara");
    EXPECT_TRUE(toolkit.processEnds().empty());
    EXPECT_TRUE(state->camera().cameraMissing());
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"].size(), 1);
    EXPECT_EQ(readBytes("Presets/Aula.presets"), before);
}

TEST_F(Editing, RemovingTheOnlySceneLeavesAnEmptyClassroom) {
    toolkit.answerAlert("Confirmar");
    state->store().eliminarEscena();
    EXPECT_EQ(FileToPreset("Presets/Aula.presets"), QList<ManualPreset>());
    EXPECT_TRUE(exists("Presets/Aula.presets"));
    EXPECT_TRUE(state->selection().sceneNames().isEmpty());
    EXPECT_EQ(flags(), (std::array<bool, 5>{false, true, false, false, true}));
    EXPECT_TRUE(takeWrites().empty());
}

// Scenes saved or removed from outside (the command-line tool, an import, a second window)
// while the window is open. A removal applies to the file as the disk holds it: the scenes
// stored meanwhile stay, with no warning. Only a scene that is gone from the disk cannot be
// removed: nothing is written, the window shows the disk's scenes and says so.
struct OutsideCase {
    const char* name;
    QList<ManualPreset> onDisk; // written from outside after the window read "Vista"
    QStringList after;          // the scenes in the file and the picker afterwards
    bool warned;
    friend void PrintTo(const OutsideCase& c, std::ostream* out) { *out << c.name; }
};

class OutsideEdit : public Editing, public ::testing::WithParamInterface<OutsideCase> {};

TEST_P(OutsideEdit, RemovesTheSceneFromTheFileAsTheDiskHoldsIt) {
    const OutsideCase& c = GetParam();
    store(UngroupedCentre, "Aula", c.onDisk);
    toolkit.answerAlert("Confirmar");
    if (c.warned)
        toolkit.answerAlert("Aceptar");
    state->store().eliminarEscena();
    QStringList names;
    for (const ManualPreset& stored : FileToPreset("Presets/Aula.presets"))
        names.append(stored.Name);
    EXPECT_EQ(names, c.after);
    EXPECT_EQ(state->selection().sceneNames(), c.after);
    ASSERT_EQ(toolkit.alerts().size(), c.warned ? 2u : 1u);
    if (c.warned) {
        EXPECT_EQ(lastAlert().messageText,
                  "El aula o espacio «Aula» se ha modificado fuera de la aplicación");
        EXPECT_EQ(lastAlert().informativeText,
                  "Se han cargado sus escenas actuales. Repita la operación.");
        EXPECT_EQ(lastAlert().buttons, std::vector<std::string>{"Aceptar"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OutsideEdit,
    ::testing::Values(OutsideCase{"scene_added_after",
                                  {scene("Vista", 1, 1, 1), scene("Desde script", 5, 5, 5)},
                                  {"Desde script"},
                                  false},
                      OutsideCase{"scene_added_before",
                                  {scene("Desde script", 5, 5, 5), scene("Vista", 1, 1, 1)},
                                  {"Desde script"},
                                  false},
                      OutsideCase{"scene_already_removed",
                                  {scene("Desde script", 5, 5, 5)},
                                  {"Desde script"},
                                  true},
                      OutsideCase{"same_name_other_position",
                                  {scene("Vista", 9, 9, 9), scene("Vista", 1, 1, 1)},
                                  {"Vista"},
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// A new scene needs no repeat: it goes after the scenes stored from outside, at the
// position the camera was aimed at, and nothing stored is dropped.
TEST_F(Editing, AddingASceneKeepsTheScenesStoredFromOutside) {
    pointCamera(30, -12);
    testsupport::setZoomOf(*camera, 77);
    const QList<ManualPreset> outside = {scene("Vista", 1, 1, 1), scene("Desde script", 5, 5, 5)};
    store(UngroupedCentre, "Aula", outside);

    toolkit.answerAlert("OK", "Nueva");
    state->store().anadirEscena();
    EXPECT_EQ(toolkit.alerts().size(), 1u) << "only the name dialog";
    const QList<ManualPreset> expected = outside + QList<ManualPreset>{scene("Nueva", 30, -12, 77)};
    EXPECT_EQ(FileToPreset("Presets/Aula.presets"), expected);
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"], expected);
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Vista", "Desde script", "Nueva"}));
}

// Removed from outside: a new scene would bring back a classroom someone removed, so the
// window drops it from its list instead.
TEST_F(Editing, AddingASceneToAClassroomRemovedFromOutsideWritesNothing) {
    ASSERT_TRUE(QFile::remove(inDocuments("Presets/Aula.presets")));
    toolkit.answerAlert("OK", "Nueva");
    toolkit.answerAlert("Aceptar");
    state->store().anadirEscena();
    EXPECT_FALSE(exists("Presets/Aula.presets"));
    EXPECT_FALSE(state->selection().catalogue()[UngroupedCentre].contains("Aula"));
    EXPECT_TRUE(state->selection().classroomNames().isEmpty());
    EXPECT_EQ(flags(), kAllDisabled);
    EXPECT_EQ(lastAlert().messageText,
              "El aula o espacio «Aula» se ha modificado fuera de la aplicación");
}

// Made from outside under the name typed: writing the new classroom's empty file would
// replace the stored one.
TEST_F(Editing, AddingAClassroomMadeFromOutsideLoadsItInsteadOfEmptyingIt) {
    store(UngroupedCentre, "Aula 2", {scene("Importada", 3, 3, 3)});
    const auto disk = diskSnapshot();
    toolkit.answerAlert("OK", "Aula 2");
    toolkit.answerAlert("Aceptar");
    state->store().anadirSubgrupo();
    EXPECT_EQ(diskSnapshot(), disk);
    EXPECT_EQ(state->selection().classroomNames(), QStringList({"Aula", "Aula 2"}));
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula 2"],
              QList<ManualPreset>({scene("Importada", 3, 3, 3)}));
    EXPECT_EQ(lastAlert().messageText,
              "El aula o espacio «Aula 2» se ha modificado fuera de la aplicación");
}

// A full disk, made with a file-size limit: every write fails. The user is told what was
// not saved and why, and the window shows what the disk still holds.
TEST_F(Editing, FailedWritesAreShownAndUndone) {
    const QByteArray before = readBytes("Presets/Aula.presets");
    std::optional<FileSizeLimit> full(std::in_place, 1);

    struct Case {
        Action action;
        std::string answer, name, warning;
    };
    const std::vector<Case> cases = {
        {&StoreActions::anadirEscena, "OK", "Nueva", "No se pudo guardar la escena «Nueva»"},
        {&StoreActions::eliminarEscena, "Confirmar", "", "No se pudo eliminar la escena «Vista»"},
        {&StoreActions::anadirSubgrupo, "OK", "Aula 9",
         "No se pudo guardar el aula o espacio «Aula 9»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        expectNothingChanged(c.action, c.answer, QString::fromStdString(c.name), true);
        EXPECT_EQ(lastAlert().messageText, c.warning);
        EXPECT_EQ(lastAlert().informativeText, "File too large");
        // A removal's copy for the undo fails first, before the scene file is written.
        EXPECT_EQ(takeLines().contains("cant write..."), c.answer == "OK");
    }
    full.reset();

    EXPECT_EQ(readBytes("Presets/Aula.presets"), before);
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre].keys(), QStringList({"Aula"}));
    EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"],
              QList<ManualPreset>({scene("Vista", 1, 1, 1)}));
    EXPECT_FALSE(exists("Presets/Aula 9.presets"));
}

// The classroom shown had its scenes read; its file then became one that cannot be read.
// Adding or removing a scene would write the window's list over scenes it never saw.
TEST_F(Editing, AClassroomFileThatCannotBeReadIsShownAndNotWrittenOver) {
    const QByteArray path = QFile::encodeName(inDocuments("Presets/Aula.presets"));
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.constData(), 0644), 0); }},
        {"a link to /dev/zero", [&] { ASSERT_EQ(::symlink("/dev/zero", path.constData()), 0); }},
        {"not scene data", [&] { writeBytes("Presets/Aula.presets", "not scenes"); }},
    };
    const auto entry = [&] {
        struct stat info {};
        return ::lstat(path.constData(), &info) == 0
                   ? std::to_string(info.st_mode) + " " + std::to_string(info.st_size)
                   : std::string("missing");
    };
    const auto actions = {std::tuple{&StoreActions::anadirEscena, "OK", "Nueva",
                                     "No se pudo guardar la escena «Nueva»"},
                          std::tuple{&StoreActions::eliminarEscena, "Confirmar", "",
                                     "No se pudo eliminar la escena «Vista»"}};
    for (const auto& [kind, make] : kinds) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(::unlink(path.constData()), 0);
        make();
        const std::string before = entry();
        for (const auto& [action, answer, name, warning] : actions) {
            SCOPED_TRACE(warning);
            toolkit.answerAlert(answer, *name ? std::optional<std::string>(name) : std::nullopt);
            toolkit.answerAlert("Aceptar");
            (state->store().*action)();
            EXPECT_EQ(lastAlert().messageText, warning);
            EXPECT_TRUE(QString::fromStdString(lastAlert().informativeText)
                            .startsWith(QFile::decodeName(path) + " cannot be read"))
                << lastAlert().informativeText;
            EXPECT_EQ(entry(), before);
            EXPECT_EQ(state->selection().catalogue()[UngroupedCentre]["Aula"],
                      QList<ManualPreset>({scene("Vista", 1, 1, 1)}));
            EXPECT_TRUE(takeWrites().empty());
        }
        if (std::string(kind) == "not scene data") {
            EXPECT_EQ(readBytes("Presets/Aula.presets"), "not scenes");
        }
    }
}

TEST_F(Editing, CentreFolderThatCannotBeMadeIsShownAndUndone) {
    writeBytes("Presets/Sur", "x");
    expectNothingChanged(&StoreActions::anadirGrupo, "OK", "Sur", true);
    EXPECT_EQ(lastAlert().messageText, "No se pudo crear el centro «Sur»");
    EXPECT_EQ(lastAlert().informativeText, "Not a directory");
    EXPECT_FALSE(state->selection().catalogue().contains("Sur"));
}

} // namespace
