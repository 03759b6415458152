#pragma once

// What the running main window adds to it: the title that shows the lock, the compact view,
// the watcher that brings outside changes of the store in, and the control socket through
// which norq-camctl and room panels ask the window. A child of the window, so it goes with
// it, before the state its parts refer to.

#include "remote/CameraOwnership.h"
#include "remote/ControlServer.h"
#include "ui/StoreWatcher.h"

#include <QObject>

#include <memory>
#include <optional>

class ContentView;
class QMainWindow;
class QWidget;

class RunningWindow : public QObject {
    Q_OBJECT

public:
    RunningWindow(QMainWindow& window, ContentView& state);
    ~RunningWindow() override;

    // "Ver > Vista compacta": the small always-on-top view instead of the main window. Made
    // on first use; it draws the same state.
    void showCompactView();
    QWidget* compactView() const { return compactView_.get(); }

private:
    void showTitle();

    QMainWindow& window_;
    ContentView& state_;
    std::unique_ptr<QWidget> compactView_;
    std::optional<StoreWatcher> storeWatcher_;
    // Says to norq-camctl, even when it cannot reach the socket, that this window owns the
    // camera.
    remote::CameraOwnership ownership_;
    // Takes norq-camctl's requests while the window runs, so one process drives the camera.
    remote::ControlServer controlServer_;
};
