#pragma once

// How the desktop knows the running program: its icon and its desktop-file name, so the
// task bar and window switcher show the installed launcher's name and icon.

#include <QString>
#include <QtGlobal>

class QGuiApplication;
class QIcon;

namespace app {

// The program's name on the desktop: the main window's title, and that of every alert
// without a title of its own (else the desktop shows the executable's name).
inline constexpr char kApplicationTitle[] =
    QT_TRANSLATE_NOOP("DesktopIdentity", "Norq. Control de cámara");
// The same in the user's language.
QString applicationTitle();

// Every size of the application icon, from the resource built with the program.
QIcon applicationIcon();
// The desktop-file name alone. Decoding the icon's eight PNGs is a part of start-up the first
// frame does not need, so the application sets its icon once the window is up.
void applyDesktopFileName(QGuiApplication& application);
// Both at once.
void applyDesktopIdentity(QGuiApplication& application);

} // namespace app
