#pragma once

// gtest's printers for the Qt values tests compare, so that failures read as text and
// not as raw bytes. Found by argument lookup: include before comparing.

#include <iosfwd>

class QPoint;
class QRect;
class QSize;
class QString;

void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);
void PrintTo(const QString& text, std::ostream* out);
