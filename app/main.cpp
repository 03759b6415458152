#include "app/AppDelegate.h"
#include "app/DesktopIdentity.h"
#include "app/FocusFrameStyle.h"
#include "app/QtToolkit.h"
#include "base/LocalTimeZone.h"

#include "camera/usb/SimulatedCamera.h"
#include "camera/usb/SystemHost.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/StoreNamesAhead.h"
#include "toolkit/Toolkit.h"
#include "translations/Language.h"

#include <QFile>

#include <QApplication>
#include <QMetaObject>

#include <csignal>

int main(int argc, char* argv[]) {
    base::holdLocalTimeZone(); // before any thread: no stat of the zone per archive entry
    // A file-size limit then fails the write (the export or import says so) instead of
    // ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    // The store's names are listed while the toolkit starts.
    scenes::NamesAhead namesAhead;
    QApplication application(argc, argv);
    QApplication::setStyle(new FocusFrameStyle);
    usb::protectFromSimulatedLog(
        QFile::encodeName(scenes::documentsPath(PresetsFolder)).toStdString());
    app::applyDesktopFileName(application); // the icon comes after the first frame
    translations::installUserTranslations(application, true);
    QtToolkit qtToolkit(app::applicationTitle().toStdString());
    toolkit::ScopedInstall installed(qtToolkit);
    AppDelegate delegate(usb::systemHost(), &namesAhead);
    // Launch runs inside the loop, so its alerts and the window come up as in any event.
    QMetaObject::invokeMethod(&delegate, &AppDelegate::applicationDidFinishLaunching,
                              Qt::QueuedConnection);
    return application.exec();
}
