/*
 * Runs the dialogs around exporting the scene store to an archive and importing one back; the
 * archive work itself is left to the scenes functions. Export is split in two: exportPresets opens
 * the save panel, and its callback hands the path to exportTo, which settles the file name, asks
 * before replacing and writes. Import goes through in one call, from notice to file choice to
 * confirmation to result. No state is kept between calls: the documents folder is asked for
 * afresh, and an empty one ends the work before the store is touched.
 */
#include "app/SceneImportExport.h"

#include "base/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "toolkit/Toolkit.h"
#include "ui/ContentView.h"
#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Without the dot, because QFileInfo::suffix() returns it that way; exportTo puts the dot in
// itself.
const QString kExtension = QStringLiteral("prs");

std::string text(const char* source) {
    return QCoreApplication::translate("SceneImportExport", source).toStdString();
}
// Looks in the "Dialogs" context, so a label passed here must be marked with that same context or
// no translation is found for it.
std::string button(const char* source) {
    return QCoreApplication::translate("Dialogs", source).toStdString();
}

// Another system's name for the same archive: upper case, or ".zip" as Finder and Explorer
// name a compressed folder. What the file holds is for the import's own checks.
bool isArchiveName(const QString& path) {
    // Only what follows the last dot counts: "Aula.copia.PRS" gives "PRS" and passes,
    // "Aula.prs.txt" gives "txt" and does not.
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(kExtension, Qt::CaseInsensitive) == 0 ||
           suffix.compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0;
}

// The panel's question would be about the name as typed, not the one written.
bool mayWrite(const QString& archive) {
    if (!QFileInfo::exists(archive))
        return true;
    const auto answer = toolkit::current().runAlert(
        {text(QT_TRANSLATE_NOOP("SceneImportExport", "Exportación")),
         QCoreApplication::translate(
             "SceneImportExport",
             "Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?")
             .arg(QFileInfo(archive).fileName())
             .toStdString(),
         std::nullopt,
         {text(QT_TRANSLATE_NOOP("SceneImportExport", "Reemplazar")),
          button(QT_TRANSLATE_NOOP("Dialogs", "Cancelar"))},
         {}});
    // Any response other than the first button leaves the existing file alone.
    return answer.response == toolkit::AlertResponse::FirstButton;
}

void exportTo(const QString& chosen) {
    base::printLine(chosen);
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty())
        return;
    // Case matters here, unlike in isArchiveName: "aula" becomes "aula.prs" and "aula.PRS" becomes
    // "aula.PRS.prs", while "aula.prs" stays as it is. From here on only this name is used, never
    // the chosen one.
    const QString archive =
        chosen.endsWith(u'.' + kExtension) ? chosen : chosen + u'.' + kExtension;
    if (!mayWrite(archive))
        return;
    base::printLine(
        QStringLiteral("Exportando: %1 -> %2").arg(documents + u'/' + PresetsFolder, archive));
    // A finished export shows no message; only a failure does, with the reason the archive code
    // gives.
    const scenes::ArchiveResult result = scenes::exportStore(documents, archive);
    if (!result.ok)
        showWarning(QCoreApplication::translate("SceneImportExport", "Exportación"),
                    QCoreApplication::translate("SceneImportExport",
                                                "No se han podido exportar las escenas: %1.")
                        .arg(result.reason));
}

} // namespace

namespace app {

void exportPresets() {
    toolkit::SavePanelSpec panel;
    panel.canCreateFolders = true;
    // Year first, so that exports listed by name are also in order of day. The extension is left
    // to exportTo.
    panel.initialFileName =
        QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // mayWrite asks instead, once the extension is settled; with both switched on the user could
    // be asked twice.
    panel.confirmOverwrite = false;
    // Otherwise the panel opens in the program's working folder, wherever it was started.
    panel.startFolder = scenes::documentsFolder().toStdString();
    // The callback captures nothing, so it may run after this function has returned. A cancelled
    // panel or an empty path writes nothing.
    toolkit::current().beginSavePanel(panel, [](bool confirmed, const std::string& path) {
        if (confirmed && !path.empty())
            exportTo(QString::fromStdString(path));
    });
}

namespace {

void warnOfStoppedImport(const std::optional<QString>& fault) {
    if (fault)
        showWarning(
            QCoreApplication::translate("SceneImportExport", "Importación"),
            QCoreApplication::translate("SceneImportExport",
                                        "No se ha podido terminar la importación anterior: %1.")
                .arg(*fault));
}

} // namespace

// A fault is shown but not returned, so the caller carries on either way.
void finishStoppedImport() {
    const QString documents = scenes::documentsFolder();
    if (!documents.isEmpty())
        warnOfStoppedImport(scenes::finishStoppedImport(documents));
}

void removeImportLeftovers() {
    const QString documents = scenes::documentsFolder();
    if (!documents.isEmpty())
        warnOfStoppedImport(scenes::recoverStore(documents));
}

// With a null `state` the import runs the same, but no catalogue is reloaded. The early returns
// all come before importStore, so leaving through one of them has changed nothing in the store.
void importPresets(ContentView* state) {
    toolkit::Toolkit& tk = toolkit::current();
    // Only a notice: its answer is not looked at, and the open panel follows in any case.
    tk.runAlert({text(QT_TRANSLATE_NOOP("SceneImportExport", "AVISO IMPORTANTE")),
                 text(QT_TRANSLATE_NOOP(
                     "SceneImportExport",
                     "El fichero a importar tiene que estar en la carpeta de DESCARGAS para que "
                     "la importación se realice correctamente.")),
                 std::nullopt,
                 {button(QT_TRANSLATE_NOOP("Dialogs", "Aceptar"))},
                 {}});
    const auto chosen = tk.runOpenPanel(
        {text(QT_TRANSLATE_NOOP("SceneImportExport", "Escoge un fichero de escenas")),
         QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString()});
    if (!chosen || chosen->empty())
        return;
    const QString archive = QString::fromStdString(*chosen);
    // Judged by name alone, so a wrong pick ends here, before the user is asked to confirm
    // anything.
    if (!isArchiveName(archive)) {
        showWarning(QCoreApplication::translate("SceneImportExport", "Importación"),
                    QCoreApplication::translate("SceneImportExport",
                                                "«%1» no es un archivo de escenas: elija un "
                                                "fichero .prs o .zip.")
                        .arg(QFileInfo(archive).fileName()));
        return;
    }
    // Checked before the confirmation, so that nobody agrees to an import that has nowhere to go.
    // This case prints a line and shows no alert.
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty()) {
        base::printLine(QStringLiteral("Error 349"));
        return;
    }
    // Used just for the printed line; importStore takes the documents folder, not the scenes
    // folder inside it.
    const QString store = documents + u'/' + PresetsFolder;
    const auto answer = tk.runAlert(
        {text(QT_TRANSLATE_NOOP("SceneImportExport", "Importación")),
         text(QT_TRANSLATE_NOOP(
             "SceneImportExport",
             "Atención, las escenas podrían sobreescribirse si tienen el mismo nombre")),
         std::nullopt,
         {button(QT_TRANSLATE_NOOP("Dialogs", "Aceptar")),
          button(QT_TRANSLATE_NOOP("Dialogs", "Cancelar"))},
         {}});
    if (answer.response != toolkit::AlertResponse::FirstButton)
        return;
    base::printLine(QStringLiteral("Ejecutando: %1 -> %2").arg(archive, store));

    // The result carries two separate facts, `ok` and `storeChanged`: an import that stops part
    // way has the first false and the second true.
    const scenes::ArchiveResult result = scenes::importStore(archive, documents);
    // Whatever reached the disk must reach the catalogue too, or the next edit of a
    // classroom would write the old scenes over the imported file.
    if (result.storeChanged && state)
        state->selection().reloadStore();
    // `ok` has to be tested first: a successful import can have changed the store too, and would
    // otherwise be reported as interrupted. The last branch is left for a failure that changed
    // nothing, which is what its text promises.
    if (result.ok)
        showInformation(QCoreApplication::translate("SceneImportExport", "Importación"),
                        QCoreApplication::translate(
                            "SceneImportExport",
                            "Importación realizada con éxito. Por favor REINICIE la aplicación."));
    else if (result.storeChanged)
        showWarning(QCoreApplication::translate("SceneImportExport", "Importación"),
                    QCoreApplication::translate(
                        "SceneImportExport",
                        "La importación se ha interrumpido: %1. Algunas escenas ya se habían "
                        "importado.")
                        .arg(result.reason));
    else
        showWarning(QCoreApplication::translate("SceneImportExport", "Importación"),
                    QCoreApplication::translate(
                        "SceneImportExport",
                        "No se han podido importar las escenas: %1. No se ha cambiado ninguna "
                        "escena.")
                        .arg(result.reason));
}

} // namespace app
