/*
 * Applies the desktop identity to the shared test application, then reads it back through Qt's
 * global state: the icon's sizes, the icon a fresh widget reports and the desktop file name.
 */
#include "app/DesktopIdentity.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QWidget>

namespace {

TEST(DesktopIdentity, WindowsCarryTheIconAtEveryInstalledSizeAndTheDesktopFileName) {
    QApplication& application = testsupport::testApplication();
    app::applyDesktopIdentity(application);

    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
    QWidget window;
    // The widget sets no icon itself, so equal cache keys mean it inherited the application's.
    EXPECT_EQ(window.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(NORQ_EXPECTED_APP_ID));
}

} // namespace
