#include "app/QtSpanishTexts.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QLocale>

namespace {

// Texts Qt itself shows in the file panels and the Cámara menu; the panels' kinds of file
// follow the default locale.
TEST(QtSpanishTexts, QtsOwnDialogTextsAndShortcutNamesAreSpanish) {
    QApplication& application = testsupport::testApplication();
    ASSERT_TRUE(app::installQtSpanishTexts(application));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("Save As"));
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
    EXPECT_NE(QKeySequence(Qt::CTRL | Qt::Key_Left).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+Left"));
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
}

} // namespace
