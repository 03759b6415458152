// The application's window, its compact view and its dialogs on a real X display (Xvfb), on the
// simulated camera with a small store, in the language the environment chooses as the
// program would: every control is inside the frame, clear of the others and has room for its
// whole text; the keyboard reaches the scene picker and moves the camera; screenshots are left
// in the build folder. CTest runs it in several languages, font resolutions and scales.

#include "app/AppDelegate.h"
#include "app/DesktopIdentity.h"
#include "app/FocusFrameStyle.h"
#include "app/QtToolkit.h"
#include "app/RunningWindow.h"
#include "camera/usb/SimulatedCamera.h"
#include "scenes/SceneFile.h"
#include "tests/scenes/SceneStoreFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SimulatedBus.h"
#include "tests/support/TestApplication.h"
#include "toolkit/Toolkit.h"
#include "translations/Language.h"
#include "ui/NamePicker.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The application in the language of this run's locale and with the program's style, set
// up as the program does at start.
QApplication& applicationInUsersLanguage() {
    QApplication& application = testsupport::testApplication();
    static const bool installed = [&] {
        QApplication::setStyle(new FocusFrameStyle);
        translations::installUserTranslations(application, true);
        return true;
    }();
    (void)installed;
    return application;
}

// A window text in the run's language.
QString translated(const char* context, const char* source) {
    return QCoreApplication::translate(context, source);
}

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

// The build folder's picture `name`, with this run's NORQ_SCREENSHOT_SUFFIX ("-ca"), so that
// runs side by side keep their own.
QString screenshotPath(const char* name) {
    return QStringLiteral(NORQ_SCREENSHOT_FOLDER "/%1%2.png")
        .arg(QLatin1String(name), qEnvironmentVariable("NORQ_SCREENSHOT_SUFFIX"));
}

// A window as the user sees it, frame included, cut out of the screen into `file`. The
// screen counts device pixels: under QT_SCALE_FACTOR the window covers more of them.
void screenshot(QWidget& window, const QString& file) {
    QTest::qWait(200);
    const QRect frame = window.frameGeometry();
    const qreal ratio = window.devicePixelRatioF();
    const QRect shot(QPoint(qRound(frame.x() * ratio), qRound(frame.y() * ratio)),
                     QSize(qRound(frame.width() * ratio), qRound(frame.height() * ratio)));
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

// The controls that show a text (or a picture): buttons, drop-downs, labels and fields.
QList<QWidget*> textControls(QWidget& root) {
    QList<QWidget*> controls;
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QLabel*>(widget) || qobject_cast<QLineEdit*>(widget))
            controls.append(widget);
    return controls;
}

// Room for the whole text, across and down: a control smaller than its text shows it cut
// or elided. Down, a button may be squeezed below its preferred height as long as its line
// of text still fits inside its frame.
QSize textRoom(QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(box);
        return box->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
            .size();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        return {button->width(),
                button->style()
                    ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                    .height()};
    }
    return widget->size();
}
QSize textNeed(QWidget* widget) {
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return {box->fontMetrics().horizontalAdvance(box->currentText()),
                box->fontMetrics().height()};
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
        return {label->minimumSizeHint().width(), label->heightForWidth(label->width())};
    // A field scrolls its text sideways; down it needs a whole line.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return {0, field->minimumSizeHint().height()};
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return {button->sizeHint().width(), button->fontMetrics().height()};
    return widget->sizeHint();
}

std::string describe(QWidget* widget) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* box = qobject_cast<QComboBox*>(widget))
        text = box->currentText();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(widget->accessibleName(), QLatin1String(widget->metaObject()->className()), text)
        .toStdString();
}

// Nothing outside `window`, nothing covered by its parents' edges or by another control,
// every text whole.
void expectEveryTextWhole(QWidget& window, const QList<QWidget*>& controls) {
    const auto inWindow = [&](QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    for (QWidget* widget : controls) {
        const std::string name = describe(widget);
        EXPECT_TRUE(window.rect().contains(inWindow(widget)))
            << name << " at " << testing::PrintToString(inWindow(widget));
        EXPECT_EQ(widget->visibleRegion(), QRegion(widget->rect())) << name << " is clipped";
        if (auto* picker = qobject_cast<NamePicker*>(widget)) {
            EXPECT_EQ(picker->shownText(), picker->currentText()) << name << " cuts its name";
        }
        const QSize room = textRoom(widget), need = textNeed(widget);
        EXPECT_TRUE(room.width() >= need.width() && room.height() >= need.height())
            << name << " cuts its text: room " << testing::PrintToString(room) << ", needs "
            << testing::PrintToString(need);
        for (QWidget* other : controls) {
            if (other < widget && !other->isAncestorOf(widget) && !widget->isAncestorOf(other)) {
                EXPECT_FALSE(inWindow(widget).intersects(inWindow(other)))
                    << name << " overlaps " << describe(other);
            }
        }
    }
}

// Runs `inspect` on the alert once it is on the screen, inside its modal loop; `inspect`
// must end it. An alert still open at the deadline is closed, so the test cannot hang.
// The watch ends with the returned timer.
std::unique_ptr<QTimer> whenAlertShown(std::function<void(QMessageBox&)> inspect) {
    auto watch = std::make_unique<QTimer>();
    QTimer* poll = watch.get();
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (deadline.hasExpired()) {
                poll->stop();
                ADD_FAILURE() << "no alert was shown";
            }
            return;
        }
        poll->stop();
        if (!QTest::qWaitForWindowExposed(box))
            ADD_FAILURE() << "the alert never reached the screen";
        else
            inspect(*box);
        if (box->isVisible()) {
            ADD_FAILURE() << "the alert was left open";
            box->done(0);
        }
    });
    poll->start(20);
    return watch;
}

// What an alert shows: its texts, picture, field and buttons.
QList<QWidget*> shownControls(QMessageBox& box) {
    QList<QWidget*> shown;
    for (QWidget* widget : textControls(box))
        if (widget->isVisible())
            shown.append(widget);
    return shown;
}

class MainWindowOnScreen : public SceneStoreTest {};

TEST_F(MainWindowOnScreen, ShowsEveryControlAndTheKeyboardRecallsAScene) {
    QApplication& application = applicationInUsersLanguage();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    ASSERT_EQ(qgetenv("NORQ_USB_BACKEND"), QByteArray("simulated"));
    makeFolder(QStringLiteral("Presets/Campus Norte"));
    PresetToFile(QStringLiteral("Presets/Aula Magna.presets"),
                 {{QStringLiteral("Vista general"), {}, {}, {}, 0, 0, 0},
                  {QStringLiteral("Pizarra"), {}, {}, {}, -8, 24, 4000},
                  {QString::fromUtf8("Mesa del profesor"), {}, {}, {}, 2, -12, 6000}});
    PresetToFile(QStringLiteral("Presets/Laboratorio.presets"), {});
    PresetToFile(QStringLiteral("Presets/Campus Norte/Sala de grados.presets"), {});

    AppDelegate delegate(usb::simulatedHost());
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QList<QWidget*> controls = textControls(*window.centralWidget());
    for (QWidget* widget : controls)
        EXPECT_TRUE(widget->isVisible()) << describe(widget);
    expectEveryTextWhole(window, controls);
    // The movement buttons, three rows of four and the status line.
    EXPECT_EQ(controls.size(), 6 + 3 * 4 + 1);

    auto& camera = *usb::simulatedHost().cameras.at(0);
    auto* scenes = window.centralWidget()->findChild<QComboBox*>();
    for (auto* box : window.centralWidget()->findChildren<QComboBox*>())
        if (box->accessibleName() == translated("PickerRow", "Escena"))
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
    screenshot(window, screenshotPath("main-window"));
}

// Scene keys reach the window through the X server as a user's would: "2" recalls the
// second scene; locked, "1" only selects and the camera hears nothing. Then the compact view,
// on top, beside where a video-conference window would be.
TEST_F(MainWindowOnScreen, SceneKeysRecallAndTheLockStopsThem) {
    QApplication& application = applicationInUsersLanguage();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    // The lock is kept in the settings: the test's own, in its temporary home.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home() + "/.config");
    makeFolder(QStringLiteral("Presets"));
    ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Aula Magna.presets"),
                             {{QStringLiteral("Vista general"), {}, {}, {}, 0, 0, 100},
                              {QStringLiteral("Pizarra"), {}, {}, {}, -8, 24, 5000},
                              {QString::fromUtf8("Mesa del profesor"), {}, {}, {}, 2, -12, 6000}}));

    AppDelegate delegate(usb::simulatedHost());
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
    EXPECT_EQ(state.selection().selectedEscena(), 1);

    pressKey("ctrl+l");
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.camera().locked(); })) << "Ctrl+L did not lock";
    EXPECT_TRUE(window.windowTitle().endsWith(translated("AppDelegate", " — bloqueada")))
        << window.windowTitle().toStdString();
    if (translations::chosenLanguage() != u"es") {
        EXPECT_NE(translated("AppDelegate", " — bloqueada"), QString::fromUtf8(" — bloqueada"))
            << "the language's catalogue was not loaded";
    }
    camera.clearLog();
    pressKey("1");
    EXPECT_TRUE(QTest::qWaitFor([&] { return state.selection().selectedEscena() == 0; }));
    QTest::qWait(500);
    EXPECT_TRUE(camera.log().empty()) << camera.log().size() << " camera events while locked";
    EXPECT_EQ(testsupport::zoomOf(camera), 5000);
    screenshot(window, screenshotPath("main-window-locked"));

    state.camera().setLocked(false);
    auto* running = delegate.window->findChild<RunningWindow*>();
    ASSERT_TRUE(running);
    running->showCompactView();
    QWidget& compact = *running->compactView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&compact));
    EXPECT_FALSE(window.isVisible());
    // 260 at the usual 96 dots per inch; a larger font widens it in proportion.
    EXPECT_LE(compact.width(), 260 * compact.logicalDpiX() / 96);
    expectEveryTextWhole(compact, textControls(compact));
    screenshot(compact, screenshotPath("compact-view"));
    compact.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isVisible(); }));
}

// The name prompt (question, field, "OK" and "Cancelar"), a removal's confirmation (question,
// what goes with it, "Confirmar" and "Cancelar") and the information dialog, as the window's
// buttons and menu open them, show every text whole and clear of the others.
TEST_F(MainWindowOnScreen, DialogsShowTheirTextsWhole) {
    QApplication& application = applicationInUsersLanguage();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    makeFolder(QStringLiteral("Presets"));
    ASSERT_TRUE(PresetToFile(QStringLiteral("Presets/Aula Magna.presets"),
                             {{QStringLiteral("Vista general"), {}, {}, {}, 0, 0, 0}}));
    QtToolkit qtToolkit(app::applicationTitle().toStdString());
    toolkit::ScopedInstall installed(qtToolkit);

    AppDelegate delegate(usb::simulatedHost());
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    bool prompted = false;
    auto watch = whenAlertShown([&](QMessageBox& box) {
        prompted = true;
        const QList<QWidget*> controls = shownControls(box);
        EXPECT_EQ(box.findChildren<QLineEdit*>().size(), 1);
        expectEveryTextWhole(box, controls);
        screenshot(box, screenshotPath("name-prompt"));
        ASSERT_EQ(box.buttons().size(), 2);
        box.buttons().at(1)->click(); // "Cancelar": nothing is added
    });
    delegate.myContentView->store().anadirSubgrupo();
    EXPECT_TRUE(prompted);

    bool confirming = false;
    watch = whenAlertShown([&](QMessageBox& box) {
        confirming = true;
        EXPECT_FALSE(box.informativeText().isEmpty()) << "says what goes with the classroom";
        expectEveryTextWhole(box, shownControls(box));
        screenshot(box, screenshotPath("confirmation"));
        ASSERT_EQ(box.buttons().size(), 2);
        box.buttons().at(1)->click(); // "Cancelar": nothing is removed
    });
    delegate.myContentView->store().eliminarSubgrupo();
    EXPECT_TRUE(confirming);
    EXPECT_TRUE(QFile::exists(inDocuments(QStringLiteral("Presets/Aula Magna.presets"))));

    bool informed = false;
    watch = whenAlertShown([&](QMessageBox& box) {
        informed = true;
        EXPECT_EQ(box.windowTitle().section(u' ', 0, 0),
                  translated("InformationPages", "Versión ").trimmed());
        expectEveryTextWhole(box, shownControls(box));
        screenshot(box, screenshotPath("information"));
        ASSERT_EQ(box.buttons().size(), 1);
        box.buttons().at(0)->click();
    });
    delegate.AcercaDe();
    EXPECT_TRUE(informed);
}

} // namespace
