/*
 * Gives the program its translated title, its icon and its desktop-file name; applicationIcon()
 * registers the built-in resource, then gathers the PNGs found under it into one QIcon, so a new
 * size needs no code change.
 */
#include "app/DesktopIdentity.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

// The resource lives in a static library, where nothing else would pull it into the program.
static void initIconResource() {
    // Q_INIT_RESOURCE must be expanded outside every namespace, so this function stands before app
    // opens.
    Q_INIT_RESOURCE(app_icon);
}

namespace app {

QString applicationTitle() {
    return QCoreApplication::translate("DesktopIdentity", kApplicationTitle);
}

QIcon applicationIcon() {
    initIconResource();
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        icon.addFile(files.next());
    if (icon.isNull())
        qWarning("application icon: no icon in the program's resources");
    return icon;
}

void applyDesktopFileName(QGuiApplication&) {
    QGuiApplication::setDesktopFileName(QStringLiteral(NORQ_APP_ID));
}

void applyDesktopIdentity(QGuiApplication& application) {
    application.setWindowIcon(applicationIcon());
    applyDesktopFileName(application);
}

} // namespace app
