#pragma once

// The order in which the pickers and the command-line tool list centre and classroom names.

#include <QStringList>

namespace scenes {

// By the Unicode code points of the names' composed (NFC) forms: case- and accent-sensitive,
// so "Zafra" comes before "Álamo" however the accent is stored.
void sortCentreNames(QStringList& names);

// By the names' full lower-case forms, then as centres; names equal apart from case keep
// their order.
void sortClassroomNames(QStringList& names);

} // namespace scenes
