#pragma once

// Which language the program speaks, from the user's locale, and the catalogues that make
// it speak it. Spanish is the language of the source texts: it needs no catalogue of its
// own besides the system's error texts.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;
class QTranslator;

namespace translations {

// "es" (also for C/POSIX, unset variables and languages without a catalogue), "ca", "gl",
// "eu" or "en". As gettext does: the first of LC_ALL, LC_MESSAGES and LANG that is set names
// the locale; unless that is C or POSIX, LANGUAGE (a colon-separated list) comes before it,
// and the first entry that is Spanish or has a catalogue wins.
using Environment = std::function<QByteArray(const char*)>;
QString chosenLanguage(const Environment& environment);
QString chosenLanguage(); // from the process environment

// The language's locale as the user wrote it when it names a country ("en_US" stays US
// English), otherwise the language's own in Spain.
QString chosenLocaleName(const Environment& environment);

// Installs the program's catalogue for `language` and, when `withQtTexts`, Qt's own for its
// panels and buttons (Spanish ones where Qt has none for the language), and makes the
// language the default locale. Missing catalogues are said on stderr; the source texts stay.
void installTranslations(QCoreApplication& application, const QString& language, bool withQtTexts);

// The catalogue of the user's language, as norq-control loads it at start.
void installUserTranslations(QCoreApplication& application, bool withQtTexts);

// norq-camctl's: the user's language as the window's, and English in the C locale (its
// sentences' own). The C library keeps the C locale whatever Qt chose, so numbers read and
// print as before and the lines scripts read stay the same in every locale.
void installToolTranslations(QCoreApplication& application);

// Loads the program's catalogue for `language` ("ca", "gl", "eu", "en") into `translator`
// without installing it, for texts in a language other than the process's (the room's web
// page speaks each browser's). False for Spanish and for a language without a catalogue.
bool loadCatalogue(QTranslator& translator, const QString& language);
// The languages that have a catalogue.
QStringList cataloguedLanguages();

} // namespace translations
