/*
 * Each override lets the base style paint first and then strokes a ring over the result when the
 * control being drawn is a push button, combo box or line edit panel that passes showsFocus.
 * Nothing is remembered between calls: the decision comes from the style option alone.
 */
#include "app/FocusFrameStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int kRingWidth = 2;

// Only where the keyboard moved the focus, as the desktop's styles do: a click on a
// movement button leaves no ring behind.
bool showsFocus(const QStyleOption& option) {
    return option.state.testFlag(QStyle::State_HasFocus) &&
           option.state.testFlag(QStyle::State_KeyboardFocusChange) &&
           option.state.testFlag(QStyle::State_Enabled);
}

void drawRing(const QStyleOption& option, QPainter& painter) {
    // The painter is the caller's, so its pen, brush and hints are put back on the way out.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(option.palette.color(QPalette::Active, QPalette::Highlight), kRingWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Inside the control's own rectangle: a widget cannot paint beyond it.
    const int inset = kRingWidth / 2;
    // The pen straddles the outline, one pixel to each side. For an 80 x 24 control the inset of 1
    // leaves a 78 x 22 rectangle, and its 2-pixel stroke covers 80 x 24 again.
    painter.drawRect(option.rect.adjusted(inset, inset, -inset, -inset));
    painter.restore();
}

} // namespace

FocusFrameStyle::FocusFrameStyle() : QProxyStyle(nullptr) {}

void FocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    // The base style comes first, or its panel would cover the ring.
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_PushButton && showsFocus(*option))
        drawRing(*option, *painter);
}

void FocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && showsFocus(*option))
        drawRing(*option, *painter);
}

void FocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element == PE_PanelLineEdit && showsFocus(*option))
        drawRing(*option, *painter);
}
