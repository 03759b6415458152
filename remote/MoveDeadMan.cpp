#include "remote/MoveDeadMan.h"

namespace remote {

MoveDeadMan::MoveDeadMan(int keepAliveMs, int longestMs, std::function<void()> stop,
                         QObject* parent)
    : QObject(parent), stop_(std::move(stop)) {
    for (QTimer* timer : {&keepAlive_, &longest_}) {
        timer->setSingleShot(true);
        // Precise: a coarse timer may fire 5 % late, past the promised second.
        timer->setTimerType(Qt::PreciseTimer);
    }
    keepAlive_.setInterval(keepAliveMs);
    longest_.setInterval(longestMs);
    connect(&keepAlive_, &QTimer::timeout, this, &MoveDeadMan::expire);
    connect(&longest_, &QTimer::timeout, this, [this] {
        ranLongest_ = true;
        expire();
    });
}

bool MoveDeadMan::requested() {
    // The keep-alive that follows a move stopped at its longest is refused once, so that a
    // client repeating its request sees the move end instead of a silent restart.
    if (std::exchange(ranLongest_, false))
        return false;
    if (!longest_.isActive())
        longest_.start();
    keepAlive_.start();
    return true;
}

void MoveDeadMan::ended() {
    keepAlive_.stop();
    longest_.stop();
    ranLongest_ = false;
}

void MoveDeadMan::expire() {
    keepAlive_.stop();
    longest_.stop();
    stop_();
}

} // namespace remote
