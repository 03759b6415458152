#include "ui/NamePicker.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// The styles draw the label one pixel in from each side of the edit field.
constexpr int kLabelInset = 2;

} // namespace

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent) {}

QString NamePicker::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - kLabelInset);
}

void NamePicker::paintEvent(QPaintEvent*) {
    // As QComboBox draws itself, with the label's text cut to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
