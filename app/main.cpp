#include "app/AppDelegate.h"
#include "app/DesktopIdentity.h"
#include "app/QtToolkit.h"

#include "toolkit/Toolkit.h"

#include <QApplication>
#include <QMetaObject>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    app::applyDesktopIdentity(application);
    QtToolkit qtToolkit;
    toolkit::ScopedInstall installed(qtToolkit);
    AppDelegate delegate;
    // Launch runs inside the loop, so its alerts and the window come up as in any event.
    QMetaObject::invokeMethod(&delegate, &AppDelegate::applicationDidFinishLaunching,
                              Qt::QueuedConnection);
    return application.exec();
}
