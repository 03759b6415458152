#include "app/SceneImportExport.h"

#include "scenes/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneCatalogue.h"
#include "toolkit/Toolkit.h"
#include "ui/ContentView.h"
#include "ui/Dialogs.h"

#include <QDate>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kExtension = QStringLiteral("prs");

// The panel's question would be about the name as typed, not the one written.
bool mayWrite(const QString& archive) {
    if (!QFileInfo::exists(archive))
        return true;
    const auto answer = toolkit::current().runAlert(
        {"Exportación",
         QStringLiteral("Ya existe un fichero llamado «%1» en esa carpeta. ¿Quiere reemplazarlo?")
             .arg(QFileInfo(archive).fileName())
             .toStdString(),
         std::nullopt,
         {"Reemplazar", "Cancelar"},
         {}});
    return answer.response == toolkit::AlertResponse::FirstButton;
}

void exportTo(const QString& chosen) {
    scenes::printLine(chosen);
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty())
        return;
    const QString archive =
        chosen.endsWith(u'.' + kExtension) ? chosen : chosen + u'.' + kExtension;
    if (!mayWrite(archive))
        return;
    scenes::printLine(
        QStringLiteral("Exportando: %1 -> %2").arg(documents + u'/' + PresetsFolder, archive));
    const scenes::ArchiveResult result = scenes::exportStore(documents, archive);
    if (!result.ok)
        showWarning(
            QStringLiteral("Exportación"),
            QStringLiteral("No se han podido exportar las escenas: %1.").arg(result.reason));
}

} // namespace

namespace app {

void exportPresets() {
    toolkit::SavePanelSpec panel;
    panel.canCreateFolders = true;
    panel.initialFileName =
        QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    panel.confirmOverwrite = false;
    // Otherwise the panel opens in the program's working folder, wherever it was started.
    panel.startFolder = scenes::documentsFolder().toStdString();
    toolkit::current().beginSavePanel(panel, [](bool confirmed, const std::string& path) {
        if (confirmed && !path.empty())
            exportTo(QString::fromStdString(path));
    });
}

void finishStoppedImport() {
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty())
        return;
    if (const auto fault = scenes::recoverStore(documents))
        showWarning(
            QStringLiteral("Importación"),
            QStringLiteral("No se ha podido terminar la importación anterior: %1.").arg(*fault));
}

void importPresets(ContentView* state) {
    toolkit::Toolkit& tk = toolkit::current();
    tk.runAlert({"AVISO IMPORTANTE",
                 "El fichero a importar tiene que estar en la carpeta de DESCARGAS para que la "
                 "importación se realice correctamente.",
                 std::nullopt,
                 {"Aceptar"},
                 {}});
    const auto chosen = tk.runOpenPanel(
        {"Escoge un fichero de escenas",
         QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString()});
    if (!chosen || chosen->empty())
        return;
    const QString archive = QString::fromStdString(*chosen);
    if (QFileInfo(archive).suffix() != kExtension)
        return;
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty()) {
        scenes::printLine(QStringLiteral("Error 349"));
        return;
    }
    const QString store = documents + u'/' + PresetsFolder;
    const auto answer =
        tk.runAlert({"Importación",
                     "Atención, las escenas podrían sobreescribirse si tienen el mismo nombre",
                     std::nullopt,
                     {"Aceptar", "Cancelar"},
                     {}});
    if (answer.response != toolkit::AlertResponse::FirstButton)
        return;
    scenes::printLine(QStringLiteral("Ejecutando: %1 -> %2").arg(archive, store));

    const scenes::ArchiveResult result = scenes::importStore(archive, documents);
    // Whatever reached the disk must reach the catalogue too, or the next edit of a
    // classroom would write the old scenes over the imported file.
    if (result.storeChanged && state)
        state->reloadStore();
    if (result.ok)
        showWarning(
            QStringLiteral("Importación"),
            QStringLiteral("Importación realizada con éxito. Por favor REINICIE la aplicación."));
    else if (result.storeChanged)
        showWarning(
            QStringLiteral("Importación"),
            QStringLiteral(
                "La importación se ha interrumpido: %1. Algunas escenas ya se habían importado.")
                .arg(result.reason));
    else
        showWarning(
            QStringLiteral("Importación"),
            QStringLiteral(
                "No se han podido importar las escenas: %1. No se ha cambiado ninguna escena.")
                .arg(result.reason));
}

} // namespace app
