#include "ui/NamePicker.h"

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolTip>
#include <QWheelEvent>

#include <utility>

namespace {

// The styles draw the label one pixel in from each side of the edit field.
constexpr int kLabelInset = 2;

} // namespace

NamePicker::NamePicker(QWidget* parent) : QComboBox(parent) {
    // Tab and click give the focus; the wheel passing over the window does not.
    setFocusPolicy(Qt::StrongFocus);
    // In the open list too, both ends of a long name stay readable.
    view()->setTextElideMode(Qt::ElideMiddle);
    rest.setSingleShot(true);
    rest.setInterval(kRestMs);
    connect(&rest, &QTimer::timeout, this, &NamePicker::settle);
    connect(this, &QComboBox::activated, this, &NamePicker::activatedAt);
}

QString NamePicker::shownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, field.width() - kLabelInset);
}

QString NamePicker::cutNameTip() const {
    const QString name = currentText();
    return shownText() == name ? QString() : name;
}

bool NamePicker::event(QEvent* event) {
    // Not the toolTip property: a screen reader would read it as the description, and it
    // would have to follow every resize.
    if (event->type() != QEvent::ToolTip)
        return QComboBox::event(event);
    const QString tip = cutNameTip();
    auto* help = static_cast<QHelpEvent*>(event);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // A tooltip that looks like markup would be drawn as markup; such a name is escaped,
    // blanks kept.
    QToolTip::showText(
        help->globalPos(),
        Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip, Qt::WhiteSpacePre) : tip, this);
    return true;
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

void NamePicker::activatedAt(int position) {
    if (!browsing) {
        rest.stop();
        pending = -1;
        emit chosen(position);
        return;
    }
    pending = position;
    rest.start();
}

void NamePicker::settle() {
    rest.stop();
    const int position = std::exchange(pending, -1);
    if (position >= 0)
        emit chosen(position);
}

void NamePicker::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && pending >= 0) {
        settle();
        return;
    }
    // The drop-down takes these keys itself; its row's commands are what the user asks for.
    const bool menuKey = event->key() == Qt::Key_Menu ||
                         (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && parentWidget()) {
        const QPoint at = rect().center();
        QContextMenuEvent ask(QContextMenuEvent::Keyboard, mapTo(parentWidget(), at),
                              mapToGlobal(at));
        QCoreApplication::sendEvent(parentWidget(), &ask);
        return;
    }
    browsing = true;
    QComboBox::keyPressEvent(event);
    browsing = false;
}

void NamePicker::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        // Left to the window, as if the drop-down were not under the pointer.
        event->ignore();
        return;
    }
    browsing = true;
    QComboBox::wheelEvent(event);
    browsing = false;
}

void NamePicker::focusOutEvent(QFocusEvent* event) {
    // Leaving the drop-down (Tab, a click elsewhere) takes the browsed entry at once.
    if (event->reason() != Qt::PopupFocusReason)
        settle();
    QComboBox::focusOutEvent(event);
}
