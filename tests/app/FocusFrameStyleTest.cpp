// The focus frame a keyboard user looks for: a ring in the highlight colour on all four
// sides of the focused control when Tab brought the focus there, none after a click.

#include "app/FocusFrameStyle.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Draws a button, a drop-down and a text field under FocusFrameStyle and judges the focus ring
// from the grabbed pixels. A case holds a factory rather than a widget, because a QWidget can only
// be created once the application exists. The test focuses the control as a click would, then by
// Tab, and expects no ringed side and then four.
struct Case {
    const char* name;
    std::function<QWidget*()> make;
};

// How many of the four sides' middles, two pixels in from the edge, are the highlight.
int ringedSides(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    const QColor ring = widget.palette().color(QPalette::Active, QPalette::Highlight);
    // Positions are kept in logical pixels and scaled back when read: an image 160 wide at ratio 2
    // gives w = 80.
    const int w = image.width() / image.devicePixelRatio();
    const int h = image.height() / image.devicePixelRatio();
    const QPoint middles[] = {{w / 2, 0}, {w / 2, h - 1}, {0, h / 2}, {w - 1, h / 2}};
    int sides = 0;
    for (QPoint edge : middles) {
        bool whole = true;
        for (int step = 0; step < 2; ++step) {
            // Only the coordinate lying on an edge steps inward: with w = 80 and h = 30, the right
            // middle (79, 15) is read at x 79 and 78. Both sizes must exceed 2, or a middle would
            // itself count as an edge.
            const QPoint inward(edge.x() + (edge.x() == 0       ? step
                                            : edge.x() == w - 1 ? -step
                                                                : 0),
                                edge.y() + (edge.y() == 0       ? step
                                            : edge.y() == h - 1 ? -step
                                                                : 0));
            whole = whole && image.pixelColor(inward * image.devicePixelRatio()) == ring;
        }
        sides += whole;
    }
    return sides;
}

void PrintTo(const Case& tested, std::ostream* out) {
    *out << tested.name;
}

class FocusFrame : public testing::TestWithParam<Case> {};

TEST_P(FocusFrame, RingsTheControlOnlyAfterTheKeyboardMovedTheFocus) {
    testsupport::testApplication();
    QApplication::setStyle(new FocusFrameStyle);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* other = new QPushButton(QStringLiteral("Otro"));
    QWidget* control = GetParam().make();
    layout->addWidget(other);
    layout->addWidget(control);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    control->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
    EXPECT_EQ(ringedSides(*control), 0) << "after a click";

    // Backtab hands the focus to the other button, so the Tab after it returns the focus with a
    // keyboard reason.
    QTest::keyClick(control, Qt::Key_Backtab);
    QTest::keyClick(other, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control->hasFocus(); }));
    EXPECT_EQ(ringedSides(*control), 4) << "after Tab";
    EXPECT_EQ(ringedSides(*other), 0) << "the control without the focus";
}

// Case names become part of the test names, so they must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Controls, FocusFrame,
    testing::Values(
        Case{"button", [] { return new QPushButton(QString::fromUtf8("Añadir")); }},
        Case{"drop_down",
             [] {
                 auto* box = new QComboBox;
                 box->addItems({QStringLiteral("Aula Magna"), QStringLiteral("Laboratorio")});
                 return box;
             }},
        Case{"text_field", [] { return new QLineEdit(QStringLiteral("Pizarra")); }}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
