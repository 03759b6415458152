#pragma once

// serve's ear on the window: while someone listens, a "watch" connection to the window's
// control socket brings the window's state each time it changes; without a window it says
// so and looks for one again every second.

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <memory>

class QLocalSocket;

namespace remote {

inline constexpr int kLookForWindowMs = 1000;

class WindowWatch : public QObject {
    Q_OBJECT

public:
    explicit WindowWatch(QObject* parent = nullptr);
    ~WindowWatch() override;

    // Watching costs the window nothing while nobody listens.
    void setActive(bool active);

signals:
    // The window's state ({"centre", ... as GET /v1/window, "window": true}), or
    // {"window": false} when no window runs.
    void stateChanged(const QJsonObject& state);

private:
    void connectToWindow();
    void readLines();
    void lost();

    std::unique_ptr<QLocalSocket> socket;
    QTimer retry;
    bool active = false;
    bool absenceSaid = false; // "no window" is said once per absence, not at every try
};

} // namespace remote
