// The menus as each language shows them: every item of a menu, and every menu of the bar,
// has an access key of its own (a disabled item still takes its key), and the key names in
// the items' shortcuts and the file panels' kinds of file are in the language shown.

#include "app/AppDelegate.h"
#include "scenes/SceneFile.h"
#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"
#include "translations/Language.h"

#include <gtest/gtest.h>

#include <QAbstractFileIconProvider>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <map>

namespace {

// The letter after the single "&" of a title, lower-cased; nothing without one.
QString accessKey(const QString& title) {
    for (qsizetype at = title.indexOf(u'&'); at >= 0 && at + 1 < title.size();
         at = title.indexOf(u'&', at + 2))
        if (title[at + 1] != u'&')
            return title[at + 1].toLower();
    return {};
}

// Each title that shares its key with another in `titles`, and each title without one.
QStringList clashes(const QString& where, const QList<QAction*>& items) {
    QStringList found;
    std::map<QString, QString> taken;
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        const QString key = accessKey(item->text());
        if (key.isEmpty())
            found.append(where + ": " + item->text() + " has no access key");
        else if (const auto [at, fresh] = taken.emplace(key, item->text()); !fresh)
            found.append(where + ": " + item->text() + " and " + at->second + " share " + key);
    }
    return found;
}

class AccessKeys : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { testsupport::testApplication(); }
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        // Scenes, so that the scene items are there too.
        ASSERT_TRUE(QDir().mkpath(home.path() + "/Documents/Presets"));
        ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Aula.presets"),
                                 {{QStringLiteral("Pizarra"), {}, {}, {}, 0, 0, 0},
                                  {QStringLiteral("Mesa"), {}, {}, {}, 1, 1, 1}}));
        translations::installTranslations(*qApp, QString::fromUtf8(GetParam()), true);
    }
    void TearDown() override {
        translations::installTranslations(*qApp, QStringLiteral("es"), true);
        QApplication::closeAllWindows();
        qputenv("HOME", savedHome);
    }
    QTemporaryDir home;
    QByteArray savedHome;
    testsupport::SimulatedBus bus;
};

TEST_P(AccessKeys, AreUniqueInEveryMenu) {
    bus.addCamera(testsupport::kFineCamera);
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    QMenuBar* bar = delegate.window->menuBar();
    QStringList found = clashes("menu bar", bar->actions());
    for (QAction* menu : bar->actions())
        found += clashes(menu->text(), menu->menu()->actions());
    EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
}

// The camera menu's first move and the next scene, as each language names their keys.
TEST_P(AccessKeys, KeyNamesAreTheLanguagesOwn) {
    static const std::map<std::string, std::pair<const char*, const char*>> expected = {
        {"es", {"Control+Izquierda", "Av Pág"}}, {"ca", {"Ctrl+Esquerra", "Av Pàg"}},
        {"gl", {"Ctrl+Esquerda", "Av Páx"}},     {"eu", {"Ktrl+Ezkerra", "Orria behera"}},
        {"en", {"Ctrl+Left", "PgDown"}},
    };
    const auto& [move, next] = expected.at(GetParam());
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Left).toString(QKeySequence::NativeText),
              QString::fromUtf8(move));
    EXPECT_EQ(QKeySequence(Qt::Key_PageDown).toString(QKeySequence::NativeText),
              QString::fromUtf8(next));
}

// The file panels' "Type" column: Qt's Spanish catalogue, which Galician and Basque share,
// has no names for the kinds of file.
TEST_P(AccessKeys, FilePanelsNameAFolderInTheLanguage) {
    static const std::map<std::string, const char*> expected = {
        {"es", "Carpeta"}, {"ca", "Carpeta"}, {"gl", "Cartafol"},
        {"eu", "Karpeta"}, {"en", "Folder"},
    };
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(home.path())),
              QString::fromUtf8(expected.at(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys, ::testing::Values("es", "ca", "gl", "eu", "en"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
