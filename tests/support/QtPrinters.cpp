/*
 * Writes Qt values as short text for gtest's failure messages, with the rectangle printer built
 * from the point and size printers.
 */
#include "tests/support/QtPrinters.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <ostream>

void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRect& rect, std::ostream* out) {
    // A rectangle at 1, 2 of 30 by 40 prints as "(1, 2) 30 x 40".
    PrintTo(rect.topLeft(), out);
    *out << " ";
    PrintTo(rect.size(), out);
}

void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
