#include "app/QtSpanishTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace app {

bool installQtSpanishTexts(QCoreApplication& application) {
    // The file panels name the kinds of file in the default locale's language, not the
    // catalogue's.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    // Owned by the application, which keeps it for its whole life.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_es"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        qWarning("WARNING: Qt's Spanish texts (qtbase_es.qm) not found in %s; its dialogs "
                 "stay in English (install qt6-translations-l10n)",
                 qUtf8Printable(folder));
        delete translator;
        return false;
    }
    return true;
}

} // namespace app
