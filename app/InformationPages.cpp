#include "app/InformationPages.h"

#include "app/InformationSettings.h"
#include "norq_version.h"
#include "scenes/ConsoleLine.h"
#include "toolkit/Toolkit.h"

#include <string>

namespace app {

void showInformation() {
    toolkit::AlertSpec alert;
    alert.messageText = settings::kMakerDescription;
    alert.informativeText =
        std::string("Para mas información, contacte con ") + settings::kSupportAddress;
    alert.windowTitle = std::string("Versión ") + NORQ_VERSION;
    alert.buttons = {"Aceptar"};
    toolkit::current().runAlert(alert);
}

// Whether a browser could show the page is the browser's business; nothing is reported.
void openRemoteTeachingPage() {
    scenes::printLine(QStringLiteral("Menú!"));
    toolkit::current().openUrl(settings::kRemoteTeachingPage);
}

void openBlendedLearningPage() {
    toolkit::current().openUrl(settings::kBlendedLearningPage);
}

} // namespace app
