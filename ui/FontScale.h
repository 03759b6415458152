#pragma once

// The window's sizes are given for the usual 96 dots per inch. A larger font resolution
// (QT_FONT_DPI, the desktop's text scaling) makes every text larger in pixels; a size scaled
// here grows with them, so that a control keeps room for as many letters as at the usual
// size. Under a scale factor (QT_SCALE_FACTOR) Qt scales everything itself and the logical
// resolution stays 96.

#include <QWidget>

#include <algorithm>

namespace ui {

inline int scaledToFont(const QWidget& widget, int size) {
    return qRound(size * std::max(1.0, widget.logicalDpiY() / 96.0));
}

inline QSize scaledToFont(const QWidget& widget, QSize size) {
    return {scaledToFont(widget, size.width()), scaledToFont(widget, size.height())};
}

} // namespace ui
