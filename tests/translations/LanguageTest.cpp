/*
 * Checks which language and locale the environment variables choose, and which texts the installed
 * catalogues then give. The first suite hands the choosing functions a made-up environment, so it
 * needs no application and no real variables. The second installs translations on the shared
 * QApplication and looks up a text of the program, texts of Qt and system error texts, alone and
 * inside a failed export's reason. What is installed there outlives a test, so its fixture puts
 * Spanish back after each one.
 */
#include "translations/Language.h"

#include "base/SystemErrorText.h"
#include "scenes/SceneArchive.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeySequence>
#include <QLocale>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>

namespace {

// One row of the table. `name` ends up in the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct LocaleCase {
    const char* name;
    // Only the variables that are set; one left out reads as unset.
    std::map<std::string, QByteArray> variables;
    const char* language;
    const char* locale;
};

class LanguageChoice : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageChoice, FollowsTheLocaleVariablesAsGettextDoes) {
    const LocaleCase& c = GetParam();
    // Stands in for the process environment. A name missing from the row gives a null QByteArray,
    // the same as qgetenv() for an unset variable, so the machine's own LANG cannot change the
    // outcome.
    const translations::Environment environment = [&c](const char* name) {
        auto found = c.variables.find(name);
        return found == c.variables.end() ? QByteArray() : found->second;
    };
    // The two answers must agree. With LANGUAGE "fr:eu:ca" and LANG "es_ES.UTF-8", fr is passed
    // over and eu is the first entry with a catalogue, so the language is "eu" and the locale
    // "eu_ES", not the es_ES of LANG.
    EXPECT_EQ(translations::chosenLanguage(environment), QString::fromUtf8(c.language));
    EXPECT_EQ(translations::chosenLocaleName(environment), QString::fromUtf8(c.locale));
}

// The rows fix the precedence: LC_ALL, then LC_MESSAGES, then LANG, with LANGUAGE ahead of them
// unless the locale is C or POSIX. A territory is kept when given (es_MX) and filled in when not
// ("en" gives en_GB). A language without a catalogue falls back to es_ES, territory included.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    testing::Values(
        LocaleCase{"nothing_set", {}, "es", "es_ES"},
        LocaleCase{"c", {{"LANG", "C"}}, "es", "es_ES"},
        LocaleCase{"c_utf8", {{"LANG", "C.UTF-8"}}, "es", "es_ES"},
        LocaleCase{"posix", {{"LC_ALL", "POSIX"}, {"LANG", "ca_ES.UTF-8"}}, "es", "es_ES"},
        // gettext leaves LANGUAGE aside in the C locale: scripts get the source texts.
        LocaleCase{"language_in_c", {{"LANGUAGE", "en"}, {"LANG", "C"}}, "es", "es_ES"},
        LocaleCase{"spanish", {{"LANG", "es_ES.UTF-8"}}, "es", "es_ES"},
        LocaleCase{"spanish_mexico", {{"LANG", "es_MX.UTF-8"}}, "es", "es_MX"},
        LocaleCase{"catalan", {{"LANG", "ca_ES.UTF-8"}}, "ca", "ca_ES"},
        LocaleCase{"valencian", {{"LANG", "ca_ES.UTF-8@valencia"}}, "ca", "ca_ES"},
        LocaleCase{"galician", {{"LANG", "gl_ES.UTF-8"}}, "gl", "gl_ES"},
        LocaleCase{"basque", {{"LANG", "eu_ES.UTF-8"}}, "eu", "eu_ES"},
        LocaleCase{"english_us", {{"LANG", "en_US.UTF-8"}}, "en", "en_US"},
        LocaleCase{"english_bare", {{"LANG", "en"}}, "en", "en_GB"},
        LocaleCase{"no_catalogue", {{"LANG", "fr_FR.UTF-8"}}, "es", "es_ES"},
        LocaleCase{
            "lc_all_first", {{"LC_ALL", "eu_ES.UTF-8"}, {"LANG", "ca_ES.UTF-8"}}, "eu", "eu_ES"},
        LocaleCase{"lc_messages_before_lang",
                   {{"LC_MESSAGES", "gl_ES.UTF-8"}, {"LANG", "en_GB.UTF-8"}},
                   "gl",
                   "gl_ES"},
        LocaleCase{
            "language_list", {{"LANGUAGE", "fr:eu:ca"}, {"LANG", "es_ES.UTF-8"}}, "eu", "eu_ES"},
        LocaleCase{"language_list_spanish_first",
                   {{"LANGUAGE", "es:ca"}, {"LANG", "ca_ES.UTF-8"}},
                   "es",
                   "es_ES"},
        LocaleCase{"language_without_catalogue",
                   {{"LANGUAGE", "de"}, {"LANG", "gl_ES.UTF-8"}},
                   "gl",
                   "gl_ES"}),
    [](const testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

// Also the base of the parameterised fixture below, so both suites share the clean-up and the
// failed export.
class Catalogues : public testing::Test {
protected:
    // The tests dereference qApp, which is null until the application exists.
    void SetUp() override { testsupport::testApplication(); }
    // The QApplication is shared by the whole program, so a catalogue left installed would leak
    // into the next test.
    void TearDown() override { translations::installTranslations(*qApp, "es", true); }
    // Looks a source text up in one context of the program. translate() returns the source text
    // itself when no translator knows it, so a missing entry shows up as Spanish.
    static QString camera(const char* text) {
        return QCoreApplication::translate("PositionService", text);
    }
    // An export into a folder that is not there: `form` is the reason with %1 for the path.
    static void expectFailedExport(const char* form) {
        QTemporaryDir documents;
        // The store itself is in place, so the only thing wrong is the target's folder.
        ASSERT_TRUE(QDir(documents.path()).mkpath("Presets"));
        // Nothing creates the folder "no", so the archive cannot be opened for writing.
        const QString archive = documents.filePath("no/existe.prs");
        const scenes::ArchiveResult result = scenes::exportStore(documents.path(), archive);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, QString::fromUtf8(form).arg(archive));
    }
};

// Spanish is the source: the texts stay exactly as written, Qt's panels are Spanish, and
// the system's error texts are Spanish too, also inside a store's reason.
TEST_F(Catalogues, SpanishKeepsTheSourceTextsAndSpeaksSpanishInQtsPanels) {
    // The default locale belongs to the whole process; setting it here keeps the machine's own
    // locale out of the result.
    QLocale::setDefault(QLocale(QStringLiteral("es_ES")));
    translations::installTranslations(*qApp, "es", true);
    EXPECT_EQ(camera("Error en la comunicación con la cámara"),
              QString::fromUtf8("Error en la comunicación con la cámara"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    // For these only the English must be gone: Qt's exact Spanish wording is not pinned.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QKeySequence(Qt::CTRL | Qt::Key_Left).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+Left"));
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(base::systemErrorText(ENOSPC),
              QString::fromUtf8("No queda espacio en el dispositivo"));
    expectFailedExport("no se puede escribir «%1»: No existe el fichero o la carpeta");
}

// One catalogue and the texts it must give; `language` serves as the test's name as well.
struct CatalogueCase {
    const char* language;
    const char* cameraError;
    const char* qtCancel; // Qt's own button, from Qt's catalogue
    const char* noSpace;
    const char* failedExport; // a store's reason, the system's text inside it
};

// WithParamInterface adds the parameter to a fixture that already derives from testing::Test.
class EachCatalogue : public Catalogues, public testing::WithParamInterface<CatalogueCase> {};

TEST_P(EachCatalogue, ReplacesTheProgramsAndQtsTextsAndRemovesTheLanguageBefore) {
    const CatalogueCase& c = GetParam();
    // Catalan goes in first so that a leftover would show: in the "gl" and "eu" rows Qt's button
    // would still read "Cancel·la" instead of "Cancelar".
    translations::installTranslations(*qApp, "ca", true);
    translations::installTranslations(*qApp, c.language, true);
    EXPECT_EQ(camera("Error en la comunicación con la cámara"), QString::fromUtf8(c.cameraError));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8(c.qtCancel));
    EXPECT_EQ(base::systemErrorText(ENOSPC), QString::fromUtf8(c.noSpace));
    // Not one of the common causes: the C library's own words.
    EXPECT_EQ(base::systemErrorText(ENOTSOCK), QString::fromLocal8Bit(std::strerror(ENOTSOCK)));
    // Here two translations meet: the program's sentence around the path and the system's reason
    // after the colon.
    expectFailedExport(c.failedExport);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EachCatalogue,
    testing::Values(
        CatalogueCase{"ca", "Error en la comunicació amb la càmera", "Cancel·la",
                      "No queda espai al dispositiu",
                      "no es pot escriure «%1»: No existeix el fitxer o la carpeta"},
        // Qt has no Galician or Basque panels; they stay Spanish.
        CatalogueCase{"gl", "Erro na comunicación coa cámara", "Cancelar",
                      "Non queda espazo no dispositivo",
                      "non se pode escribir «%1»: Non existe o ficheiro ou o cartafol"},
        CatalogueCase{"eu", "Errorea kamerarekin komunikatzean", "Cancelar",
                      "Ez dago lekurik gailuan",
                      "ezin da «%1» idatzi: Ez dago horrelako fitxategi edo karpetarik"},
        CatalogueCase{"en", "Cannot communicate with the camera", "Cancel",
                      "No space left on device", "cannot write “%1”: No such file or directory"}),
    [](const testing::TestParamInfo<CatalogueCase>& info) {
        return std::string(info.param.language);
    });

} // namespace
