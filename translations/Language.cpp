#include "translations/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <utility>

// The catalogues live in a static library, where nothing else would pull them in.
static void initCatalogueResource() {
    Q_INIT_RESOURCE(norq_translations_translations);
}

namespace translations {
namespace {

const QStringList kCatalogued = {QStringLiteral("ca"), QStringLiteral("gl"), QStringLiteral("eu"),
                                 QStringLiteral("en")};
const QString kSource = QStringLiteral("es");

// "ca_ES.UTF-8@valencia" -> "ca"
QString languageOf(const QString& entry) {
    qsizetype end = 0;
    while (end < entry.size() && entry[end].isLetter())
        ++end;
    return entry.left(end).toLower();
}

bool isCLocale(const QString& locale) {
    return locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.") ||
           locale.startsWith(u"POSIX.");
}

// The user's ordered wishes, or nothing for the C locale.
QStringList wishes(const Environment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(environment(name));
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || isCLocale(locale))
        return {};
    QStringList list =
        QString::fromLocal8Bit(environment("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    list.append(locale);
    return list;
}

std::pair<QString, QString> choice(const Environment& environment) {
    for (const QString& wish : wishes(environment)) {
        const QString language = languageOf(wish);
        if (language == kSource || kCatalogued.contains(language))
            return {language, wish};
    }
    return {kSource, QString()};
}

// What the last installation put in, so that choosing again replaces it.
QList<QPointer<QTranslator>> installed;

// The English catalogue as the C locale shows it: ASCII quotation marks, as the tool's
// sentences have at source and as C-locale programs print them. Only the catalogue's words
// change, never a name filled in.
class AsciiQuotes : public QTranslator {
public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString text = QTranslator::translate(context, source, disambiguation, n);
        return text.replace(u'“', u'"').replace(u'”', u'"');
    }
};

bool loadInto(QTranslator* translator, const QString& name, const QString& folder) {
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) {
        installed.append(translator);
        return true;
    }
    delete translator;
    return false;
}

} // namespace

bool loadCatalogue(QTranslator& translator, const QString& language) {
    initCatalogueResource();
    return kCatalogued.contains(language) &&
           translator.load(QStringLiteral("norq_") + language, QStringLiteral(":/translations"));
}

QStringList cataloguedLanguages() {
    return kCatalogued;
}

QString chosenLanguage(const Environment& environment) {
    return choice(environment).first;
}

QString chosenLanguage() {
    return chosenLanguage([](const char* name) { return qgetenv(name); });
}

QString chosenLocaleName(const Environment& environment) {
    const auto [language, wish] = choice(environment);
    const QString name = wish.section(u'.', 0, 0).section(u'@', 0, 0);
    if (name.size() > language.size() && name[language.size()] == u'_')
        return name;
    return language == u"en" ? QStringLiteral("en_GB") : language + QStringLiteral("_ES");
}

namespace {

void install(QCoreApplication& application, const QString& language, bool withQtTexts,
             bool asciiQuotes) {
    initCatalogueResource();
    for (const QPointer<QTranslator>& translator : std::exchange(installed, {}))
        delete translator; // also uninstalls it
    // Qt's first: the catalogue installed last is asked first, and the program's own key
    // names must win over the Spanish ones that stand in for Qt's Galician and Basque.
    if (withQtTexts && language != u"en") { // Qt's own texts are English
        // Qt has no Galician or Basque panels; every teacher there also reads Spanish.
        const QString qtLanguage = language == u"gl" || language == u"eu" ? kSource : language;
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!loadInto(new QTranslator(&application), QStringLiteral("qtbase_") + qtLanguage,
                      folder))
            std::fprintf(stderr,
                         "WARNING: Qt's texts (qtbase_%s.qm) not found in %s; its dialogs stay "
                         "in English (install qt6-translations-l10n)\n",
                         qPrintable(qtLanguage), qPrintable(folder));
    }
    QTranslator* own = asciiQuotes ? new AsciiQuotes(&application) : new QTranslator(&application);
    if (!loadInto(own, QStringLiteral("norq_") + language, QStringLiteral(":/translations")))
        std::fprintf(stderr, "WARNING: the program's texts for \"%s\" are missing\n",
                     qPrintable(language));
}

} // namespace

void installTranslations(QCoreApplication& application, const QString& language, bool withQtTexts) {
    install(application, language, withQtTexts, false);
}

void installUserTranslations(QCoreApplication& application, bool withQtTexts) {
    // The C library's messages stay English, so printed lines read the same in every locale
    // and its error texts are found in the catalogue.
    std::setlocale(LC_MESSAGES, "C");
    const auto environment = [](const char* name) { return qgetenv(name); };
    const QString language = chosenLanguage(environment);
    // The file panels name the kinds of file in the default locale's language.
    QLocale::setDefault(QLocale(chosenLocaleName(environment)));
    installTranslations(application, language, withQtTexts);
}

void installToolTranslations(QCoreApplication& application) {
    std::setlocale(LC_ALL, "C");
    const auto environment = [](const char* name) { return qgetenv(name); };
    // The tool's own sentences are English: in the C locale the store's reasons join them
    // in English, so that no line mixes two languages.
    const bool cLocale = wishes(environment).isEmpty();
    install(application, cLocale ? QStringLiteral("en") : chosenLanguage(environment), false,
            cLocale);
}

} // namespace translations
