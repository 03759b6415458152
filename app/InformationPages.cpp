#include "app/InformationPages.h"

#include "app/InformationSettings.h"
#include "base/ConsoleLine.h"
#include "norq_version.h"
#include "toolkit/Toolkit.h"

#include <QCoreApplication>

#include <string>

namespace app {
namespace {

// A maker description of the build's own is shown as set; the default one is catalogued.
[[maybe_unused]] constexpr const char* kDefaultMakerDescription = QT_TRANSLATE_NOOP(
    "InformationPages", "Norq. Control de cámara es una aplicación de Norq Sistemas Audiovisuales "
                        "para la teledocencia y la interacción con los sistemas multimedia del "
                        "aula.");

} // namespace

void showInformation() {
    toolkit::AlertSpec alert;
    alert.messageText =
        QCoreApplication::translate("InformationPages", settings::kMakerDescription).toStdString();
    alert.informativeText =
        (QCoreApplication::translate("InformationPages", "Para mas información, contacte con ") +
         QString::fromUtf8(settings::kSupportAddress))
            .toStdString();
    alert.windowTitle =
        (QCoreApplication::translate("InformationPages", "Versión ") + QStringLiteral(NORQ_VERSION))
            .toStdString();
    alert.buttons = {QCoreApplication::translate("Dialogs", "Aceptar").toStdString()};
    alert.style = toolkit::AlertStyle::Information;
    toolkit::current().runAlert(alert);
}

// Whether a browser could show the page is the browser's business; nothing is reported.
void openRemoteTeachingPage() {
    base::printLine(QStringLiteral("Menú!"));
    toolkit::current().openUrl(settings::kRemoteTeachingPage);
}

void openBlendedLearningPage() {
    toolkit::current().openUrl(settings::kBlendedLearningPage);
}

} // namespace app
