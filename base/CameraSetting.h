#pragma once

// The camera in use as the window's settings keep it (its serial number, else its USB port
// path), read by the tool too, so that a command without options drives the window's camera.

#include <QString>
#include <QStringList>

namespace base {

struct SavedCamera {
    QString serial;
    QString port;
    bool isEmpty() const { return serial.isEmpty() && port.isEmpty(); }
};

SavedCamera savedCamera();
void saveCamera(const SavedCamera& camera);
// Every file savedCamera() reads from, so that a long-running reader can tell when to read
// again: the user's and the system's, of the application and of the organisation.
QStringList savedCameraFiles();

} // namespace base
