/*
 * Asks the scene store for the reason its documents folder cannot be found; none lets start-up go
 * on, while a reason goes to stderr, then into an alert.
 */
#include "app/HomeFolderCheck.h"

#include "scenes/Documents.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>

#include <cstdio>

namespace app {

void refuseWithoutDocumentsFolder() {
    const auto missing = scenes::missingDocumentsFolder();
    if (!missing)
        return;
    std::fprintf(stderr, "there is no scene store: %s\n", missing->toLocal8Bit().constData());
    toolkit::AlertSpec alert;
    alert.messageText =
        QCoreApplication::translate("HomeFolderCheck", "No se encuentra la carpeta de documentos")
            .toStdString();
    alert.informativeText =
        QCoreApplication::translate("HomeFolderCheck",
                                    "Las escenas se guardan en la carpeta de documentos del "
                                    "usuario, y no se puede saber cuál es: %1. La aplicación "
                                    "finalizará al pulsar en aceptar")
            .arg(*missing)
            .toStdString();
    alert.buttons = {QCoreApplication::translate("Dialogs", "Aceptar").toStdString()};
    // Blocks until the user closes it; endProcess() does not return, so in the other order the
    // alert would not be seen.
    toolkit::current().runAlert(alert);
    toolkit::current().endProcess(1);
}

} // namespace app
