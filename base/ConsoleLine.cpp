/*
 * Hands each line to one taker: the calling thread's capture if there is one, else the installed
 * sink, else standard output. The scoped classes restore what they displaced, so nested ones must
 * end in reverse order.
 */
#include "base/ConsoleLine.h"

#include <cstdio>
#include <utility>

namespace base {
namespace {

LineSink& installedSink() {
    // Created on first use, so printing works even during static initialisation.
    static LineSink sink;
    return sink;
}

thread_local ThreadLineCapture* threadCapture = nullptr;

void writeToStdout(const QString& line) {
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fflush(stdout);
}

} // namespace

void printLine(const QString& line) {
    if (threadCapture)
        threadCapture->lines.append(line);
    else if (const LineSink& sink = installedSink())
        sink(line);
    else
        writeToStdout(line);
}

LineSink setLineSink(LineSink sink) {
    return std::exchange(installedSink(), std::move(sink));
}

ScopedLineSink::ScopedLineSink(LineSink sink) : previous(setLineSink(std::move(sink))) {}

ScopedLineSink::~ScopedLineSink() {
    setLineSink(std::move(previous));
}

ThreadLineCapture::ThreadLineCapture() : previous(std::exchange(threadCapture, this)) {}

ThreadLineCapture::~ThreadLineCapture() {
    threadCapture = previous;
}

} // namespace base
