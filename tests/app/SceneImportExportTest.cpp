// The two menu commands through the scripted toolkit: their dialogs and panels, the lines
// they print, cancelling at every step, and the window state after an import.

#include "app/SceneImportExport.h"
#include "tests/ui/ContentViewFixture.h"

#include "scenes/SceneArchive.h"
#include "scenes/SceneFile.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using toolkit::AlertSpec;

// First alert of an import, shown before the open panel. The tests compare whole specs, so a
// changed word, button or style in the command fails them.
const AlertSpec kWarning{"AVISO IMPORTANTE",
                         "El fichero a importar tiene que estar en la carpeta de DESCARGAS para "
                         "que la importación se realice correctamente.",
                         std::nullopt,
                         {"Aceptar"},
                         std::nullopt};
// Asked after the panel, once the file's extension has been accepted; a file of another kind is
// refused without this question.
const AlertSpec kConfirm{"Importación",
                         "Atención, las escenas podrían sobreescribirse si tienen el mismo nombre",
                         std::nullopt,
                         {"Aceptar", "Cancelar"},
                         std::nullopt};
// News, not a warning.
const AlertSpec kSuccess{
    "Importación", "Importación realizada con éxito. Por favor REINICIE la aplicación.",
    std::nullopt,  {"Aceptar"},
    std::nullopt,  toolkit::AlertStyle::Information};

// The usual order is store() for the files, makeState() for a window state that reads them, and
// takeLines() to discard what was printed so far. Answers for an import are queued beforehand,
// because importPresets() runs through all its dialogs in one call, while an export only goes on
// when closeSavePanel() is called.
class SceneImportExport : public ContentViewTest {
protected:
    QString storeFolder() const { return inDocuments("Presets"); }
    QString downloads() const { return home() + "/Downloads"; }

    // An archive in the downloads folder holding what the store holds now.
    QString exportedArchive(const QString& name = "escenas.prs") {
        // The fixture's paths start at the documents folder, so "../Downloads" is the folder
        // downloads() names.
        makeFolder("../Downloads");
        const QString path = downloads() + '/' + name;
        const scenes::ArchiveResult result = scenes::exportStore(documents(), path);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
        // failure the path is still returned and the test goes on.
        EXPECT_TRUE(result.ok) << result.reason.toStdString();
        return path;
    }

    // A file that cannot be opened fails the test and gives empty bytes.
    QByteArray fileBytes(const QString& path) const {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }
};

TEST_F(SceneImportExport, ExportProposesTodayAndWritesWhereTheUserChose) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    makeState();
    takeLines();
    app::exportPresets();
    // The command has already returned with its panel still open; the rest of the export happens
    // inside closeSavePanel().
    ASSERT_EQ(toolkit.openSavePanels(), 1u) << "shown without blocking";
    toolkit::SavePanelSpec panel;
    panel.canCreateFolders = true;
    panel.initialFileName = QDate::currentDate().toString("yyyy-MM-dd").toStdString();
    // The panel only knows the name as typed, before ".prs" is added, so the question about
    // replacing a file is left to the command itself.
    panel.confirmOverwrite = false;
    panel.startFolder = documents().toStdString();
    EXPECT_EQ(toolkit.savePanels(), std::vector<toolkit::SavePanelSpec>{panel});
    EXPECT_TRUE(takeLines().isEmpty());

    makeFolder("../Escritorio");
    const QString chosen = home() + "/Escritorio/2024-03-05";
    toolkit.closeSavePanel(true, chosen.toStdString());
    // The first line is the path as the panel gave it, the second the path written, with the
    // extension added.
    EXPECT_EQ(takeLines(),
              QStringList({chosen, "Exportando: " + storeFolder() + " -> " + chosen + ".prs"}));
    EXPECT_TRUE(QFileInfo(chosen + ".prs").isFile());
    EXPECT_TRUE(toolkit.alerts().empty());
}

TEST_F(SceneImportExport, TheExtensionIsAddedOnlyWhenMissing) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    makeFolder("../Escritorio");
    struct Case {
        const char* typed;
        const char* written;
    };
    // The comparison minds case here, so "copia.PRS" gets a second extension, although an import
    // accepts that spelling. The last name holds quotes, a semicolon and "$(x)", which must reach
    // the disk as typed and not be interpreted.
    for (const Case& c : {Case{"copia", "copia.prs"}, Case{"copia.prs", "copia.prs"},
                          Case{"copia.PRS", "copia.PRS.prs"},
                          Case{"a b'; rm -rf \"c\" $(x)", "a b'; rm -rf \"c\" $(x).prs"}}) {
        SCOPED_TRACE(c.typed);
        const QString folder = home() + "/Escritorio/";
        app::exportPresets();
        toolkit.closeSavePanel(true, (folder + c.typed).toStdString());
        EXPECT_TRUE(QFileInfo(folder + c.written).isFile());
        // With the archive removed, the listing shows only what the export left behind, hidden
        // files included. It also empties the folder for the next round, so the question about
        // replacing never comes up.
        EXPECT_TRUE(QFile::remove(folder + c.written));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList());
    }
    EXPECT_TRUE(toolkit.alerts().empty());
}

TEST_F(SceneImportExport, AnExistingArchiveIsReplacedOnlyWhenTheUserSaysSo) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    makeFolder("../Escritorio");
    const QString archive = home() + "/Escritorio/copia.prs";
    writeBytes("../Escritorio/copia.prs", "la de ayer");
    const AlertSpec question{"Exportación",
                             "Ya existe un fichero llamado «copia.prs» en esa carpeta. ¿Quiere "
                             "reemplazarlo?",
                             std::nullopt,
                             {"Reemplazar", "Cancelar"},
                             std::nullopt};

    // Queued before the panel closes, because the question is asked during closeSavePanel().
    toolkit.answerAlert("Cancelar");
    app::exportPresets();
    // Typed without the extension, yet the clash is found: the check is made on the final name,
    // "copia.prs".
    toolkit.closeSavePanel(true, (home() + "/Escritorio/copia").toStdString());
    EXPECT_EQ(fileBytes(archive), "la de ayer");
    // The "Exportando" line is missing because it is printed only once the user has agreed to
    // replace the file.
    EXPECT_EQ(takeLines(), QStringList{home() + "/Escritorio/copia"});

    toolkit.answerAlert("Reemplazar");
    app::exportPresets();
    toolkit.closeSavePanel(true, archive.toStdString());
    // Zip files begin with the letters "PK", so the old text has given way to a real archive.
    EXPECT_TRUE(fileBytes(archive).startsWith("PK"));
    EXPECT_EQ(toolkit.alerts(), (std::vector<AlertSpec>{question, question}));
}

TEST_F(SceneImportExport, ACancelledOrFailedExportSaysSoOrNothing) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    app::exportPresets();
    // Closing without a choice ends the export silently: no line and no alert.
    toolkit.closeSavePanel(false);
    EXPECT_TRUE(takeLines().isEmpty());
    EXPECT_TRUE(toolkit.alerts().empty());

    toolkit.answerAlert("Aceptar");
    app::exportPresets();
    const QString nowhere = home() + "/no/existe";
    toolkit.closeSavePanel(true, nowhere.toStdString());
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    const AlertSpec& alert = toolkit.alerts().front();
    EXPECT_EQ(alert.messageText, "Exportación");
    EXPECT_EQ(alert.buttons, std::vector<std::string>{"Aceptar"});
    // Only the beginning is compared, up to the file name with ".prs" added; what follows it is
    // left open.
    EXPECT_EQ(QString::fromStdString(alert.informativeText)
                  .startsWith("No se han podido exportar las escenas: no se puede escribir «" +
                              nowhere + ".prs»"),
              true)
        << alert.informativeText;
    // Missing parent folders are not created for the export.
    EXPECT_FALSE(QFileInfo::exists(home() + "/no"));
}

TEST_F(SceneImportExport, TheWindowShowsTheImportedScenesAtOnce) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    store("Sur", "Gimnasio", {scene("Canasta", 4, 5, 6), scene("Grada", 7, 8, 9)});
    const QString archive = exportedArchive();
    // The archive was made while both centres existed. Removing "Sur" before makeState() means
    // that only the import can bring it back to the window.
    ASSERT_TRUE(QDir(inDocuments("Presets/Sur")).removeRecursively());
    makeState();
    EXPECT_FALSE(state->selection().centreNames().contains("Sur"));
    takeLines();

    // Alerts and panels are answered separately, each in order: the warning, then the file, then
    // the confirmation and the news of success.
    toolkit.answerAlert("Aceptar");
    toolkit.answerOpenPanel(archive.toStdString());
    toolkit.answerAlert("Aceptar");
    toolkit.answerAlert("Aceptar");
    app::importPresets(&*state);

    EXPECT_EQ(toolkit.alerts(), (std::vector<AlertSpec>{kWarning, kConfirm, kSuccess}));
    const toolkit::OpenPanelSpec panel{"Escoge un fichero de escenas", downloads().toStdString()};
    EXPECT_EQ(toolkit.openPanels(), std::vector<toolkit::OpenPanelSpec>{panel});
    const QStringList lines = takeLines();
    ASSERT_FALSE(lines.isEmpty());
    // This is the first line only because takeLines() had discarded what makeState() printed.
    EXPECT_EQ(lines.front(), "Ejecutando: " + archive + " -> " + storeFolder());
    EXPECT_TRUE(lines.contains("Actualizando grupos")) << "the cascade ran again";

    EXPECT_TRUE(state->selection().centreNames().contains("Sur"));
    // The index is looked up by name, so the test does not depend on how the centres are sorted.
    // Choosing the centre is enough to fill both the classrooms and the scenes below it.
    state->selection().centreChosen(state->selection().centreNames().indexOf("Sur"));
    EXPECT_EQ(state->selection().classroomNames(), QStringList{"Gimnasio"});
    EXPECT_EQ(state->selection().sceneNames(), QStringList({"Canasta", "Grada"}));

    // An edit now starts from the imported scenes instead of writing the old list over them.
    toolkit.answerAlert("OK", "Pizarra nueva");
    state->store().anadirEscena();
    QStringList names;
    // Read back from the file and not from the window, to show that the new scene was added after
    // the two imported ones on disk.
    for (const ManualPreset& preset : FileToPreset("Presets/Sur/Gimnasio.presets"))
        names.append(preset.Name);
    EXPECT_EQ(names, QStringList({"Canasta", "Grada", "Pizarra nueva"}));
}

// What Finder and Explorer call a compressed folder, and a name typed in upper case, go
// through the same archive checks as ".prs".
TEST_F(SceneImportExport, AnyCaseOfPrsAndAZipAreImported) {
    // Each round stores "Sur" again, exports it under the next name and deletes it, so a centre
    // found afterwards comes from that round's archive.
    for (const char* name : {"escenas.PRS", "Presets.zip", "copia.Prs"}) {
        SCOPED_TRACE(name);
        store("Sur", "Gimnasio", {scene("Canasta", 4, 5, 6)});
        const QString archive = exportedArchive(QString::fromUtf8(name));
        ASSERT_TRUE(QDir(inDocuments("Presets/Sur")).removeRecursively());
        makeState();
        toolkit.answerAlert("Aceptar");
        toolkit.answerOpenPanel(archive.toStdString());
        toolkit.answerAlert("Aceptar");
        toolkit.answerAlert("Aceptar");
        app::importPresets(&*state);
        // The alerts of earlier rounds stay in the list, three per round, so only the last one is
        // looked at.
        EXPECT_EQ(toolkit.alerts().back(), kSuccess);
        EXPECT_TRUE(state->selection().centreNames().contains("Sur"));
    }
}

TEST_F(SceneImportExport, AnotherFileIsNamedInsteadOfPassedOver) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    makeState();
    makeFolder("../Downloads");
    // The name contains ".prs" but ends in ".txt", and it is the ending that decides.
    writeBytes("../Downloads/escenas.prs.txt", "no es un archivo");
    // Taken after the file is written, so that the file itself does not count as a change.
    const auto before = diskSnapshot();
    toolkit.answerAlert("Aceptar");
    toolkit.answerOpenPanel((downloads() + "/escenas.prs.txt").toStdString());
    toolkit.answerAlert("Aceptar");
    app::importPresets(&*state);
    // The warning and the refusal; with the confirmation there would be three.
    ASSERT_EQ(toolkit.alerts().size(), 2u);
    const AlertSpec expected{
        "Importación",
        "«escenas.prs.txt» no es un archivo de escenas: elija un fichero .prs o .zip.",
        std::nullopt,
        {"Aceptar"},
        std::nullopt};
    EXPECT_EQ(toolkit.alerts().back(), expected);
    EXPECT_EQ(diskSnapshot(), before);
}

// One way of backing out of an import. chosenFile is a name inside the downloads folder, or
// nullopt to cancel the panel; confirmation is nullopt when that question is never reached, and
// alerts is how many dialogs the user has seen by then.
struct CancelCase {
    const char* name;
    std::optional<std::string> chosenFile; // "$A" is the archive
    std::optional<std::string> confirmation;
    size_t alerts;
};

class ImportCancelled : public SceneImportExport,
                        public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ImportCancelled, ChangesNothing) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    const QString archive = exportedArchive("escenas.PRS");
    QFile::copy(archive, downloads() + "/escenas.prs");
    // The store now differs from the archive, which holds "Pizarra". An import that went ahead in
    // spite of the cancelling would show up in the snapshot and in the scene names.
    store("Norte", "Aula Magna", {scene("Otra", 1, 2, 3)});
    makeState();
    const auto before = diskSnapshot();
    const QStringList scenesBefore = state->selection().sceneNames();
    takeLines();
    const int changesBefore = changes;

    toolkit.answerAlert("Aceptar");
    std::optional<std::string> chosen = GetParam().chosenFile;
    if (chosen)
        chosen = (downloads() + '/' + QString::fromStdString(*chosen)).toStdString();
    toolkit.answerOpenPanel(chosen);
    if (GetParam().confirmation)
        toolkit.answerAlert(*GetParam().confirmation);
    app::importPresets(&*state);

    // Besides the number of dialogs, nothing may be printed, written to disk or announced to the
    // window.
    EXPECT_EQ(toolkit.alerts().size(), GetParam().alerts);
    EXPECT_TRUE(takeLines().isEmpty());
    EXPECT_EQ(diskSnapshot(), before);
    EXPECT_EQ(changes, changesBefore);
    EXPECT_EQ(state->selection().sceneNames(), scenesBefore);
}

// Cancelling the panel leaves one alert, the warning; cancelling the confirmation leaves two. The
// names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportCancelled,
    ::testing::Values(CancelCase{"PanelCancelled", std::nullopt, std::nullopt, 1},
                      CancelCase{"ConfirmationCancelled", "escenas.prs", "Cancelar", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneImportExport, AFailedImportNamesTheReasonAndChangesNothing) {
    store("Norte", "Aula Magna", {scene("Pizarra", 1, 2, 3)});
    makeState();
    makeFolder("../Downloads");
    const QString archive = downloads() + "/escenas.prs";
    // The name is right and the content is not, so the import passes the extension check and the
    // confirmation, and fails only when the archive is read.
    writeBytes("../Downloads/escenas.prs", "no es un zip");
    const auto before = diskSnapshot();
    const int changesBefore = changes;

    toolkit.answerAlert("Aceptar");
    toolkit.answerOpenPanel(archive.toStdString());
    toolkit.answerAlert("Aceptar");
    toolkit.answerAlert("Aceptar");
    app::importPresets(&*state);

    // The warning, the confirmation and the error, which takes the place of the news of success.
    ASSERT_EQ(toolkit.alerts().size(), 3u);
    // The message gives the whole path, where the refusal of another kind of file gives only its
    // name.
    const AlertSpec expected{"Importación",
                             ("No se han podido importar las escenas: «" + archive +
                              "» no es un archivo zip, o está incompleto. No se ha cambiado "
                              "ninguna escena.")
                                 .toStdString(),
                             std::nullopt,
                             {"Aceptar"},
                             std::nullopt};
    EXPECT_EQ(toolkit.alerts().back(), expected);
    EXPECT_EQ(diskSnapshot(), before);
    EXPECT_EQ(changes, changesBefore) << "the catalogue was not read again";
}

} // namespace
