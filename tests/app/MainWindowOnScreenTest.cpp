// The application's window on a real X display (Xvfb), on the simulated camera with a small
// store: every control is inside the frame and readable, the keyboard reaches the scene
// picker and moves the camera, and a screenshot of the window is left in the build folder.

#include "app/AppDelegate.h"
#include "camera/usb/SimulatedCamera.h"
#include "scenes/SceneFile.h"
#include "tests/scenes/SceneStoreFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

namespace {

// The real keyboard path: key presses go through the X server to the focused window.
void pressKey(const char* key) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("key"), QString::fromLatin1(key)}),
              0);
}

// Tab, and wait until the focus has moved, so that no press is still on its way.
void pressTab() {
    QWidget* before = QApplication::focusWidget();
    pressKey("Tab");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }))
        << "Tab did not move the focus";
}

// A window as the user sees it, frame included, cut out of the screen into `file`.
void screenshot(QWidget& window, const QString& file) {
    QTest::qWait(200);
    const QRect shot = window.frameGeometry();
    ASSERT_EQ(QProcess::execute(QStringLiteral("import"),
                                {QStringLiteral("-window"), QStringLiteral("root"),
                                 QStringLiteral("-crop"),
                                 QStringLiteral("%1x%2+%3+%4")
                                     .arg(shot.width())
                                     .arg(shot.height())
                                     .arg(shot.x())
                                     .arg(shot.y()),
                                 QStringLiteral("+repage"), file}),
              0);
    EXPECT_EQ(QImage(file).size(), shot.size()) << file.toStdString();
}

// Room for the whole text: a control narrower than its text shows it cut or elided.
int textRoom(QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .width();
    }
    return widget->width();
}
int textNeed(QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->fontMetrics().horizontalAdvance(box->currentText());
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return button->sizeHint().width();
    return static_cast<QLabel*>(widget)->sizeHint().width();
}

class MainWindowOnScreen : public SceneStoreTest {};

TEST_F(MainWindowOnScreen, ShowsEveryControlAndTheKeyboardRecallsAScene) {
    QApplication& application = testsupport::testApplication();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(qgetenv("NORQ_USB_BACKEND"), QByteArray("simulated"));
    makeFolder(QStringLiteral("Presets/Campus Norte"));
    PresetToFile(QStringLiteral("Presets/Aula Magna.presets"),
                 {{QStringLiteral("Vista general"), {}, {}, {}, 0, 0, 0},
                  {QStringLiteral("Pizarra"), {}, {}, {}, -8, 24, 4000},
                  {QString::fromUtf8("Mesa del profesor"), {}, {}, {}, 2, -12, 6000}});
    PresetToFile(QStringLiteral("Presets/Laboratorio.presets"), {});
    PresetToFile(QStringLiteral("Presets/Campus Norte/Sala de grados.presets"), {});

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Nothing outside the frame, nothing covered, every text whole.
    const QRect frame = window.rect();
    int controls = 0;
    for (QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        if (!qobject_cast<QPushButton*>(widget) && !qobject_cast<QComboBox*>(widget) &&
            !qobject_cast<QLabel*>(widget))
            continue;
        ++controls;
        const std::string name =
            widget->accessibleName().toStdString() + " " + widget->metaObject()->className();
        const QRect inWindow(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(widget->isVisible()) << name;
        EXPECT_TRUE(frame.contains(inWindow)) << name << " at " << testing::PrintToString(inWindow);
        EXPECT_EQ(widget->visibleRegion(), QRegion(widget->rect())) << name << " is clipped";
        EXPECT_GE(textRoom(widget), textNeed(widget)) << name << " cuts its text";
    }
    // The movement buttons, three rows of four and the status line.
    EXPECT_EQ(controls, 6 + 3 * 4 + 1);

    auto& camera = *usb::simulatedHost().cameras.at(0);
    auto* scenes = window.centralWidget()->findChild<QComboBox*>();
    for (auto* box : window.centralWidget()->findChildren<QComboBox*>())
        if (box->accessibleName() == QStringLiteral("Escena"))
            scenes = box;
    ASSERT_EQ(scenes->currentText(), QStringLiteral("Vista general"));
    EXPECT_EQ(testsupport::zoomOf(camera), 0);

    for (int presses = 0; QApplication::focusWidget() != scenes && presses < 20; ++presses)
        pressTab();
    ASSERT_EQ(QApplication::focusWidget(), scenes) << "Tab never reached the scene picker";
    pressKey("Down");
    EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::zoomOf(camera) == 4000; }))
        << "zoom " << testsupport::zoomOf(camera);
    EXPECT_EQ(scenes->currentText(), QStringLiteral("Pizarra"));

    // The window as the user sees it, cut out of the screen.
    screenshot(window, QStringLiteral(NORQ_SCREENSHOT));
}

// Scene keys reach the window through the X server as a user's would: "2" recalls the
// second scene; locked, "1" only selects and the camera hears nothing. Then the compact view,
// on top, beside where a video-conference window would be.
TEST_F(MainWindowOnScreen, SceneKeysRecallAndTheLockStopsThem) {
    QApplication& application = testsupport::testApplication();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    // The lock is kept in the settings: the test's own, in its temporary home.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home() + "/.config");
    makeFolder(QStringLiteral("Presets"));
    ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Aula Magna.presets"),
                             {{QStringLiteral("Vista general"), {}, {}, {}, 0, 0, 100},
                              {QStringLiteral("Pizarra"), {}, {}, {}, -8, 24, 5000},
                              {QString::fromUtf8("Mesa del profesor"), {}, {}, {}, 2, -12, 6000}}));

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto& camera = *usb::simulatedHost().cameras.at(0);
    ContentView& state = *delegate.myContentView;

    ASSERT_EQ(testsupport::zoomOf(camera), 100) << "the start-up recall of the first scene";
    pressKey("2");
    EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::zoomOf(camera) == 5000; }))
        << "zoom " << testsupport::zoomOf(camera);
    EXPECT_EQ(state.selectedEscena(), 1);

    pressKey("ctrl+l");
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.locked(); })) << "Ctrl+L did not lock";
    EXPECT_TRUE(window.windowTitle().endsWith(QString::fromUtf8(" — bloqueada")));
    camera.clearLog();
    pressKey("1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.selectedEscena() == 0; }));
    QTest::qWait(500);
    EXPECT_TRUE(camera.log().empty()) << camera.log().size() << " camera events while locked";
    EXPECT_EQ(testsupport::zoomOf(camera), 5000);
    screenshot(window, QStringLiteral(NORQ_LOCKED_SCREENSHOT));

    state.setLocked(false);
    delegate.showCompactView();
    QWidget& compact = *delegate.compactView;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&compact));
    EXPECT_FALSE(window.isVisible());
    EXPECT_LE(compact.width(), 260);
    screenshot(compact, QStringLiteral(NORQ_COMPACT_SCREENSHOT));
    compact.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }));
}

} // namespace
