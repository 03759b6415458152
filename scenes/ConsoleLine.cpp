/*
 * Encodes a line and its break into one buffer, writes it and flushes.
 */
#include "scenes/ConsoleLine.h"

#include <cstdio>

namespace scenes {

void printLine(const QString& line) {
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

} // namespace scenes
