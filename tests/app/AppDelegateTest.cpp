#include "app/AppDelegate.h"
#include "scenes/SceneFile.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedToolkit.h"
#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Every test starts with no saved frame, in a settings folder of its own.
class AppDelegateTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::testApplication(); }
    // No camera unless a test puts one on a bus of its own.
    testsupport::SimulatedBus bus;
    void SetUp() override {
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        ASSERT_FALSE(config.isEmpty()) << "XDG_CONFIG_HOME must point into the build folder";
        QSettings settings(QStringLiteral("Norq"), QStringLiteral("Control de camara"));
        settings.clear();
        settings.sync();
        // A scene store of the test's own, empty unless the test fills it.
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    void TearDown() override {
        QApplication::closeAllWindows();
        qputenv("HOME", savedHome);
    }

    QTemporaryDir home;
    QByteArray savedHome;

    // Runs the event loop until it is left; fails instead of hanging when it is not.
    static int runLoop() {
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the application did not end";
            QCoreApplication::exit(99);
        });
        watchdog.start(10000);
        return QCoreApplication::exec();
    }
};

TEST_F(AppDelegateTest, FirstLaunchShowsTheTitledWindowCentred) {
    AppDelegate delegate(bus.host);
    EXPECT_FALSE(delegate.window);
    EXPECT_FALSE(delegate.myContentView);

    delegate.applicationDidFinishLaunching();
    ASSERT_TRUE(delegate.window);
    EXPECT_TRUE(delegate.myContentView);
    QMainWindow& window = *delegate.window;
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Norq. Control de cámara"));
    ASSERT_TRUE(window.centralWidget());
    // 480 x 300, grown to the width the content never goes below.
    EXPECT_EQ(window.centralWidget()->size(), QSize(600, 300));
    EXPECT_EQ(window.geometry().center(), window.screen()->availableGeometry().center());

    const Qt::WindowFlags flags = window.windowFlags();
    for (auto flag : {Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                      Qt::WindowMaximizeButtonHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_NE(window.minimumSize(), window.maximumSize()) << "the window is resizable";
}

// The state is built first and its first recall reaches for the camera: without one, the
// camera alert comes before any window, and then the window opens waiting for the camera.
TEST_F(AppDelegateTest, CameraFailureAtTheStartUpRecallAlertsBeforeTheWindow) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/Presets"));
    ASSERT_TRUE(PresetToFile("Presets/Aula.presets", {{"Vista", "", "", "", 1, 2, 3}}));
    testsupport::ScriptedToolkit toolkit;
    toolkit::ScopedInstall installed(toolkit);
    toolkit.answerAlert("Aceptar");
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    ASSERT_EQ(toolkit.alerts().size(), 1u);
    EXPECT_EQ(toolkit.alerts()[0].messageText, "Error en la comunicación con la cámara");
    EXPECT_TRUE(toolkit.processEnds().empty());
    ASSERT_TRUE(delegate.window);
    EXPECT_TRUE(delegate.window->isVisible());
    ASSERT_TRUE(delegate.myContentView);
    EXPECT_TRUE(delegate.myContentView->camera().cameraMissing());
}

// Without an absolute HOME the store would land under "/" or the working folder: the window
// says why it cannot start and ends before making anything.
TEST_F(AppDelegateTest, NoAbsoluteHomeEndsBeforeAnythingIsMade) {
    const QString savedFolder = QDir::currentPath();
    const bool rootDocuments = QFileInfo::exists("/Documents");
    for (const char* value : {"", "casa", "./casa"}) {
        SCOPED_TRACE(value);
        QTemporaryDir working;
        ASSERT_TRUE(QDir::setCurrent(working.path()));
        if (*value)
            qputenv("HOME", value);
        else
            qunsetenv("HOME");
        testsupport::SimulatedBus bus;
        bus.addCamera(testsupport::kFineCamera);
        testsupport::ScriptedToolkit toolkit;
        toolkit::ScopedInstall installed(toolkit);
        toolkit.answerAlert("Aceptar");
        AppDelegate delegate(bus.host);
        EXPECT_THROW(delegate.applicationDidFinishLaunching(), toolkit::ProcessEnded);
        EXPECT_EQ(toolkit.processEnds(), std::vector<int>{1});
        ASSERT_EQ(toolkit.alerts().size(), 1u);
        EXPECT_EQ(toolkit.alerts()[0].messageText, "No se encuentra la carpeta de documentos");
        EXPECT_NE(toolkit.alerts()[0].informativeText.find(*value ? "HOME is not an absolute path"
                                                                  : "HOME is not set"),
                  std::string::npos)
            << toolkit.alerts()[0].informativeText;
        EXPECT_FALSE(delegate.myContentView);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
        EXPECT_EQ(
            QDir(working.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
    ASSERT_TRUE(QDir::setCurrent(savedFolder));
    EXPECT_EQ(QFileInfo::exists("/Documents"), rootDocuments);
}

TEST_F(AppDelegateTest, StartUpRecallsTheFirstSceneOnTheCamera) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/Presets"));
    ASSERT_TRUE(PresetToFile("Presets/Aula.presets", {{"Vista", "", "", "", 0, 0, 7}}));
    testsupport::SimulatedBus bus;
    auto camera = bus.addCamera(testsupport::kFineCamera);
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    ASSERT_TRUE(delegate.myContentView);
    EXPECT_EQ(testsupport::zoomOf(*camera), 7);
    EXPECT_EQ(delegate.myContentView->selection().sceneNames(), QStringList({"Vista"}));
}

// The store is watched from just after the first frame; what changed before the watch began
// is followed as soon as it begins, and what changes later as it comes. The window icon
// comes then too.
TEST_F(AppDelegateTest, TheLaunchedWindowFollowsTheStoreFromItsFirstFrame) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/Presets"));
    testsupport::SimulatedBus bus;
    bus.addCamera(testsupport::kFineCamera);
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    auto shows = [&delegate](const QString& classroom) {
        QElapsedTimer waited;
        waited.start();
        while (!delegate.myContentView->selection().classroomNames().contains(classroom) &&
               waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return delegate.myContentView->selection().classroomNames().contains(classroom);
    };
    ASSERT_TRUE(PresetToFile("Presets/Antes.presets", {}));
    EXPECT_TRUE(shows("Antes"));
    ASSERT_TRUE(PresetToFile("Presets/Luego.presets", {}));
    EXPECT_TRUE(shows("Luego"));
    // The icon, left out of the first frame, is there by now.
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 8);
}

// A smaller frame, from the user or from an older saved frame, would cut controls off.
TEST_F(AppDelegateTest, WindowIsNeverSmallerThanItsContent) {
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    window.resize(300, 120);
    QApplication::sendPostedEvents();
    // The content and the status line under it.
    EXPECT_EQ(window.centralWidget()->size(), window.centralWidget()->minimumSizeHint());
    EXPECT_EQ(window.centralWidget()->width(), 600);
    EXPECT_GT(window.centralWidget()->height(), 200);
}

TEST_F(AppDelegateTest, DamagedSavedFrameIsIgnored) {
    QSettings(QStringLiteral("Norq"), QStringLiteral("Control de camara"))
        .setValue(QStringLiteral("Main Window"), QByteArray("not a frame"));
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    EXPECT_EQ(delegate.window->centralWidget()->size(), QSize(600, 300));
    EXPECT_EQ(delegate.window->geometry().center(),
              delegate.window->screen()->availableGeometry().center());
}

TEST_F(AppDelegateTest, MenuHoldsEveryCommandAndQuit) {
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();
    std::vector<std::string> titles;
    QAction* quit = nullptr;
    for (QAction* menu : delegate.window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            titles.push_back(item->text().toStdString());
            if (item->menuRole() == QAction::QuitRole)
                quit = item;
        }
    // Eleven commands of the delegate, the lock, the camera in use (hidden with one camera),
    // the speed's submenu, the next and previous scene (no scene is stored, so no scene
    // items), six upkeep commands, the undo, the compact view and quit.
    EXPECT_EQ(titles.size(), 25u);
    ASSERT_TRUE(quit) << "no quit command";
    EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
}

// "Cámara > Bloquear movimientos" locks the state, greys the six moves and marks the title;
// the lock comes back at the next start.
TEST_F(AppDelegateTest, LockCommandLocksTheStateAndMarksTheTitle) {
    QList<QAction*> camera;
    auto launch = [&camera](AppDelegate& delegate) {
        delegate.applicationDidFinishLaunching();
        for (QAction* menu : delegate.window->menuBar()->actions())
            if (menu->text() == QString::fromUtf8("&Cámara"))
                camera = menu->menu()->actions();
    };
    auto lockAction = [&camera]() -> QAction* {
        for (QAction* item : camera)
            if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_L))
                return item;
        return nullptr;
    };
    {
        AppDelegate delegate(bus.host);
        launch(delegate);
        QAction* lock = lockAction();
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->text(), QStringLiteral("Bloquear &movimientos"));
        EXPECT_TRUE(lock->isCheckable());
        EXPECT_FALSE(lock->isChecked());
        lock->trigger();
        EXPECT_TRUE(delegate.myContentView->camera().locked());
        EXPECT_EQ(delegate.window->windowTitle(),
                  QString::fromUtf8("Norq. Control de cámara — bloqueada"));
        int disabled = 0;
        // A hidden item ("Cámara en uso" with one camera) counts as neither.
        for (QAction* item : camera)
            disabled += !item->isSeparator() && item->isVisible() && !item->isEnabled();
        EXPECT_EQ(disabled, 6);
    }
    AppDelegate delegate(bus.host);
    launch(delegate);
    ASSERT_TRUE(lockAction());
    EXPECT_TRUE(lockAction()->isChecked());
    lockAction()->trigger();
    EXPECT_EQ(delegate.window->windowTitle(), QString::fromUtf8("Norq. Control de cámara"));
    for (QAction* item : camera)
        EXPECT_TRUE(item->isEnabled() || !item->isVisible()) << item->text().toStdString();
}

// "Escenas" sits between "Cámara" and "Ayuda" and lists the selected classroom's first nine
// scenes on the digit keys of both the main row and the keypad, rebuilt with the scene list.
TEST_F(AppDelegateTest, ScenesMenuFollowsTheSceneList) {
    QList<ManualPreset> ten;
    for (int i = 1; i <= 10; ++i)
        ten.append({QStringLiteral("E%1").arg(i), {}, {}, {}, i, i, i});
    ten[1].Name = QStringLiteral("Mesa & silla");
    const QString presets = home.path() + QStringLiteral("/Documents/Presets");
    ASSERT_TRUE(QDir().mkpath(presets + "/Norte"));
    ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Aula.presets"), ten));
    ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Norte/Sala.presets"),
                             {{QStringLiteral("Puerta"), {}, {}, {}, 0, 0, 0}}));
    testsupport::SimulatedBus bus;
    auto camera = bus.addCamera(testsupport::kFineCamera);
    AppDelegate delegate(bus.host);
    delegate.applicationDidFinishLaunching();

    QStringList menus;
    QMenu* scenes = nullptr;
    for (QAction* menu : delegate.window->menuBar()->actions()) {
        menus.append(menu->text());
        if (menu->text() == QStringLiteral("E&scenas"))
            scenes = menu->menu();
    }
    EXPECT_EQ(menus.indexOf(QStringLiteral("E&scenas")),
              menus.indexOf(QString::fromUtf8("&Cámara")) + 1);
    EXPECT_EQ(menus.indexOf(QStringLiteral("A&yuda")),
              menus.indexOf(QStringLiteral("E&scenas")) + 1);
    ASSERT_TRUE(scenes);
    // The scene items and the two steps; the upkeep commands follow them.
    auto items = [scenes] {
        QStringList texts;
        for (QAction* item : scenes->actions())
            if (!item->isSeparator())
                texts.append(item->text());
        return texts.mid(0, texts.indexOf(QStringLiteral("Escena &anterior")) + 1);
    };
    EXPECT_EQ(items(),
              QStringList({"&1 E1", "&2 Mesa && silla", "&3 E3", "&4 E4", "&5 E5", "&6 E6", "&7 E7",
                           "&8 E8", "&9 E9", "Escena &siguiente", "Escena &anterior"}));
    QAction* ninth = scenes->actions().at(8);
    EXPECT_EQ(ninth->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::Key_9),
                                   QKeySequence(Qt::KeypadModifier | Qt::Key_9)}));
    ninth->trigger();
    EXPECT_EQ(delegate.myContentView->selection().selectedEscena(), 8);
    // After launch the recall goes by the camera thread.
    delegate.myContentView->camera().settleCamera();
    EXPECT_EQ(testsupport::zoomOf(*camera), 9);

    delegate.myContentView->selection().centreChosen(1);
    EXPECT_EQ(items(), QStringList({"&1 Puerta", "Escena &siguiente", "Escena &anterior"}));
}

// Without a menu bar outside the window, a process left running after its window closed
// could not be reached any more, so either way of leaving ends the event loop.
TEST_F(AppDelegateTest, ClosingTheWindowOrQuittingEndsTheApplication) {
    const std::vector<std::pair<const char*, void (*)(AppDelegate&)>> endings = {
        {"window closed", [](AppDelegate& d) { d.window->close(); }},
        {"quit command",
         [](AppDelegate& d) {
             for (QAction* menu : d.window->menuBar()->actions())
                 for (QAction* item : menu->menu()->actions())
                     if (item->menuRole() == QAction::QuitRole)
                         item->trigger();
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        AppDelegate delegate(bus.host);
        delegate.applicationDidFinishLaunching();
        QTimer::singleShot(0, [&, end = end] { end(delegate); });
        EXPECT_EQ(runLoop(), 0);
        EXPECT_FALSE(delegate.window->isVisible());
    }
}

} // namespace
