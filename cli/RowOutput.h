#pragma once

// The tab-separated rows the tool prints (scenes, window): one record a line, one field a
// column.

#include <QString>

namespace cli {

// A name with a tab, newline, carriage return or backslash written \t, \n, \r, \\.
QString escapedField(const QString& name);

} // namespace cli
