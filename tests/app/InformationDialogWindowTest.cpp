// Runs on a real X display (Xvfb): the Ayuda menu is opened and the information dialog
// answered with the keyboard alone, as a user without a mouse would.

#include "app/AppDelegate.h"
#include "app/DesktopIdentity.h"
#include "app/QtToolkit.h"
#include "camera/usb/SimulatedCamera.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"
#include "toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

struct ShownDialog {
    bool seen = false;
    QString title, text, informativeText;
    QStringList buttons;
    bool stillOpenAfterReturn = false;
};

// Waits for the information dialog inside its modal loop, notes what it shows and presses
// Return. A dialog that Return does not close is closed here, so the test cannot hang.
// The watch ends with the returned timer.
std::unique_ptr<QTimer> answerWithReturnWhenShown(ShownDialog& shown) {
    auto watch = std::make_unique<QTimer>();
    QTimer* poll = watch.get();
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if ((!box || !box->isVisible()) && !deadline.hasExpired())
            return;
        poll->stop();
        if (!box)
            return;
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.informativeText = box->informativeText();
        for (auto* button : box->buttons())
            shown.buttons << button->text();
        QPointer<QMessageBox> open(box);
        QTest::keyClick(box, Qt::Key_Return);
        if (open && !QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 2000)) {
            shown.stillOpenAfterReturn = true;
            open->done(0);
        }
    });
    poll->start(20);
    return watch;
}

TEST(InformationDialogWindow, AyudaMenuOpensItByKeyboardAndReturnClosesIt) {
    QApplication& application = testsupport::testApplication();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    ASSERT_FALSE(qgetenv("XDG_CONFIG_HOME").isEmpty());
    QSettings(QStringLiteral("Norq"), QStringLiteral("Control de camara")).clear();
    QtToolkit qtToolkit(app::kApplicationTitle);
    toolkit::ScopedInstall installed(qtToolkit);

    usb::SimulatedHost noCameras;

    AppDelegate delegate(noCameras);
    delegate.applicationDidFinishLaunching();
    QMainWindow& window = *delegate.window;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClick(&window, Qt::Key_Y, Qt::AltModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    })) << "Alt+Y opened no menu";
    EXPECT_EQ(menu->title(), QStringLiteral("A&yuda"));

    ShownDialog shown;
    auto watch = answerWithReturnWhenShown(shown);
    QTest::keyClick(menu, Qt::Key_A); // "&Acerca de …"; returns once the dialog is closed

    ASSERT_TRUE(shown.seen) << "the information dialog did not open";
    EXPECT_FALSE(shown.stillOpenAfterReturn) << "Return did not close the dialog";
    EXPECT_EQ(shown.title, QString::fromUtf8("Versión " NORQ_EXPECTED_VERSION));
    EXPECT_EQ(shown.text, QString::fromUtf8(NORQ_EXPECTED_MAKER_DESCRIPTION));
    EXPECT_EQ(shown.informativeText, QString::fromUtf8("Para mas información, contacte con " //
                                                       NORQ_EXPECTED_SUPPORT_ADDRESS));
    EXPECT_EQ(shown.buttons, QStringList{QStringLiteral("Aceptar")});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

} // namespace
