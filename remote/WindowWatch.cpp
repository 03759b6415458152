/*
 * Keeps a "watch" connection to the window while active and turns each state line into
 * stateChanged(). When the connection fails or ends, lost() drops the socket and starts a
 * single-shot timer that leads back to connectToWindow(). setActive(false) ends both.
 */
#include "remote/WindowWatch.h"

#include "remote/ControlChannel.h"

#include <QLocalSocket>

namespace remote {

WindowWatch::WindowWatch(QObject* parent) : QObject(parent) {
    retry.setSingleShot(true);
    retry.setInterval(kLookForWindowMs);
    connect(&retry, &QTimer::timeout, this, &WindowWatch::connectToWindow);
}

WindowWatch::~WindowWatch() = default;

void WindowWatch::setActive(bool wanted) {
    if (wanted == active)
        return;
    active = wanted;
    if (active)
        return connectToWindow();
    retry.stop();
    socket.reset();
    // The next activation starts afresh and says again that there is no window.
    absenceSaid = false;
}

void WindowWatch::connectToWindow() {
    if (!active)
        return;
    socket = std::make_unique<QLocalSocket>();
    connect(socket.get(), &QLocalSocket::connected, this, [this] {
        socket->write(toLine({{"request", "watch"}}));
    });
    connect(socket.get(), &QLocalSocket::readyRead, this, &WindowWatch::readLines);
    // Queued, so that lost() does not let go of the socket while it is still inside the call that
    // raised the signal.
    connect(socket.get(), &QLocalSocket::disconnected, this, &WindowWatch::lost,
            Qt::QueuedConnection);
    connect(socket.get(), &QLocalSocket::errorOccurred, this, &WindowWatch::lost,
            Qt::QueuedConnection);
    socket->connectToServer(controlSocketPath());
}

void WindowWatch::readLines() {
    // The socket is tested at each turn because a receiver of stateChanged() may call
    // setActive(false), which deletes it.
    while (socket && socket->canReadLine()) {
        auto state = fromLine(socket->readLine(kMaxLine + 2));
        if (!state || refusalOf(*state) != Refusal::None)
            continue; // an older window that does not know "watch" answers a refusal
        state->remove(QStringLiteral("ok"));
        state->insert(QStringLiteral("window"), true);
        absenceSaid = false;
        emit stateChanged(*state);
    }
}

void WindowWatch::lost() {
    // One loss can raise both an error and a disconnection; the first call empties `socket` and
    // starts the timer, so the second stops here.
    if (!active || !socket || retry.isActive())
        return;
    socket.release()->deleteLater();
    if (!absenceSaid) {
        absenceSaid = true;
        emit stateChanged({{"window", false}});
    }
    retry.start();
}

} // namespace remote
