#pragma once

// The dead-man of a remote continuous move: the move is stopped when its keep-alive (the
// same request again) does not come within a second, and after thirty seconds in one go
// whatever comes. Whoever starts a move tells it; it calls back the stop.

#include <QObject>
#include <QTimer>

#include <functional>

namespace remote {

class MoveDeadMan : public QObject {
    Q_OBJECT

public:
    MoveDeadMan(int keepAliveMs, int longestMs, std::function<void()> stop,
                QObject* parent = nullptr);

    // A move request: the first starts the thirty seconds, each one the second again. False
    // when the move has run its longest: it was stopped, and the next request starts anew.
    bool requested();
    // The move was stopped otherwise (a stop request, the lock): nothing more to watch.
    void ended();
    bool running() const { return longest_.isActive(); }

private:
    void expire();

    QTimer keepAlive_;
    QTimer longest_;
    std::function<void()> stop_;
    bool ranLongest_ = false;
};

} // namespace remote
