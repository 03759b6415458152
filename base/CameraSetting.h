#pragma once

// The camera in use as the window's settings keep it (its serial number, else its USB port
// path), read by the tool too, so that a command without options drives the window's camera.

#include <QString>

namespace base {

struct SavedCamera {
    QString serial;
    QString port;
    bool isEmpty() const { return serial.isEmpty() && port.isEmpty(); }
};

SavedCamera savedCamera();
void saveCamera(const SavedCamera& camera);

} // namespace base
