#pragma once

// The short diagnostic lines the scene store (and the layers above it) write to standard output.

#include <QString>

namespace scenes {

// Writes the text as UTF-8 and a line break, and flushes, so the line is out before anything
// the program does next.
void printLine(const QString& line);

} // namespace scenes
