// Runs on a real X display (Xvfb): window managers, frames and the saved geometry are
// exercised as the user's desktop would, which the offscreen platform does not do.

#include "app/AppDelegate.h"
#include "camera/usb/SimulatedCamera.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTest>

namespace {

TEST(MainWindowFrame, SecondStartOpensWhereTheUserLeftTheWindow) {
    QApplication& application = testsupport::testApplication();
    ASSERT_EQ(application.platformName(), QStringLiteral("xcb"));
    ASSERT_FALSE(qgetenv("XDG_CONFIG_HOME").isEmpty());
    QString settingsFile;
    {
        QSettings settings(QStringLiteral("Norq"), QStringLiteral("Control de camara"));
        settings.clear();
        settings.sync();
        settingsFile = settings.fileName();
    }

    const QRect moved(QPoint(37, 52), QSize(610, 420));
    usb::SimulatedHost noCameras;
    {
        AppDelegate first(noCameras);
        first.applicationDidFinishLaunching();
        QMainWindow& window = *first.window;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Norq. Control de cámara"));
        EXPECT_GE(window.width(), 600);
        EXPECT_GE(window.height(), 300);
        // 480 x 300, grown to the width the content never goes below.
        EXPECT_EQ(window.centralWidget()->size(), QSize(600, 300));
        EXPECT_EQ(window.frameGeometry().center(), window.screen()->availableGeometry().center());

        window.move(moved.topLeft());
        window.resize(moved.size());
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.geometry() == moved; }))
            << "geometry now " << ::testing::PrintToString(window.geometry());
    }
    // The frame is on disk, not only in this process's settings cache.
    QFile stored(settingsFile);
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << settingsFile.toStdString();
    EXPECT_TRUE(stored.readAll().contains("Main%20Window"));

    AppDelegate second(noCameras);
    second.applicationDidFinishLaunching();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second.window.get()));
    EXPECT_EQ(second.window->geometry(), moved);
}

} // namespace
