#pragma once

// Qt's own dialogs (the file panels of the import and export, standard buttons, shortcut
// names in the menus) speak Spanish like the rest of the program, whatever the desktop's
// language.

class QCoreApplication;

namespace app {

// Installs Qt's Spanish catalogue from Qt's translations folder. When it is missing
// (package qt6-translations-l10n not installed) a warning says so and Qt's English stays.
bool installQtSpanishTexts(QCoreApplication& application);

} // namespace app
