#pragma once

// The main window's state, in four parts that the views and the remote requests use: what
// is selected and listed (SelectionModel), the changes to the store (StoreActions), the
// camera with its lock and status line (CameraControl), and what norq-camctl and room panels
// ask (RemoteRequests). No widgets: the views redraw on changed() and hand clicks back.

#include "ui/CameraControl.h"
#include "ui/RemoteRequests.h"
#include "ui/SelectionModel.h"
#include "ui/StoreActions.h"

#include <QObject>

namespace usb {
class Host;
}

class ContentView : public QObject {
    Q_OBJECT

public:
    // Loads the store's names and runs the cascade; when the first classroom of the first
    // centre holds scenes, its first scene is recalled on the camera, looked for on `host`.
    // The names are those `namesAhead` worked out, when it did.
    explicit ContentView(usb::Host& host, scenes::NamesAhead* namesAhead = nullptr);

    SelectionModel& selection() { return selection_; }
    const SelectionModel& selection() const { return selection_; }
    StoreActions& store() { return store_; }
    const StoreActions& store() const { return store_; }
    CameraControl& camera() { return camera_; }
    const CameraControl& camera() const { return camera_; }
    RemoteRequests& remote() { return remote_; }

signals:
    // After every change of any part.
    void changed();
    void cameraBusyChanged(bool busy);

private:
    SelectionModel selection_;
    CameraControl camera_;
    StoreActions store_;
    RemoteRequests remote_;
};
