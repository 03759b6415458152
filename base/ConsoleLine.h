#pragma once

// The short diagnostic lines the scene store (and the layers above it) write. They go to
// standard output unless a caller swaps the sink: the command-line tool keeps its standard
// output for results, and tests read the lines without redirecting file descriptors.

#include <QString>
#include <QStringList>

#include <functional>

namespace base {

using LineSink = std::function<void(const QString& line)>;

// Hands the line to the current sink. The default sink writes it as UTF-8 and a line break
// to standard output and flushes, so the line is out before anything the program does next.
void printLine(const QString& line);

// Installs `sink` (an empty one restores standard output) and returns the one it replaced.
LineSink setLineSink(LineSink sink);

// Sends the lines to `sink` for its own lifetime, then puts back the sink it replaced.
class ScopedLineSink {
public:
    explicit ScopedLineSink(LineSink sink);
    ~ScopedLineSink();
    ScopedLineSink(const ScopedLineSink&) = delete;
    ScopedLineSink& operator=(const ScopedLineSink&) = delete;

private:
    LineSink previous;
};

// Keeps the lines printed on the calling thread for its own lifetime, instead of handing them
// to the sink: work done on other threads can then print its lines in order afterwards.
class ThreadLineCapture {
public:
    ThreadLineCapture();
    ~ThreadLineCapture();
    ThreadLineCapture(const ThreadLineCapture&) = delete;
    ThreadLineCapture& operator=(const ThreadLineCapture&) = delete;

    QStringList lines;

private:
    ThreadLineCapture* previous;
};

} // namespace base
