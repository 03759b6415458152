#pragma once

// One scene: a named camera position plus three device-description texts that the program
// never reads but keeps and writes back unchanged.

#include <QString>
#include <QtGlobal>

struct ManualPreset {
    QString Name;
    QString DS_Path;
    QString HID_Path;
    QString HID_SerialNumber;
    qint64 Tilt;
    qint64 Pan;
    qint64 Zoom;
};
