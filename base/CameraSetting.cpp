/*
 * Keeps the identity of the camera in use in QSettings under fixed names, so that separate
 * processes find the same values.
 */
#include "base/CameraSetting.h"

#include <QSettings>

namespace base {
namespace {

// The same settings file as the window's lock and frame.
const QString kOrganisation = QStringLiteral("Norq");
const QString kApplication = QStringLiteral("Control de camara");
const QString kSerialKey = QStringLiteral("Camera In Use/Serial");
const QString kPortKey = QStringLiteral("Camera In Use/Port");

} // namespace

SavedCamera savedCamera() {
    QSettings settings(kOrganisation, kApplication);
    // A key that was never saved reads as an empty string.
    return {settings.value(kSerialKey).toString(), settings.value(kPortKey).toString()};
}

void saveCamera(const SavedCamera& camera) {
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kSerialKey, camera.serial);
    settings.setValue(kPortKey, camera.port);
    // Written out now, so that another process can read it at once.
    settings.sync();
}

QStringList savedCameraFiles() {
    QStringList files;
    // Two scopes by two names give four paths; the empty name stands for the organisation's own
    // file.
    for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
        for (const QString& application : {kApplication, QString()})
            files.append(QSettings(scope, kOrganisation, application).fileName());
    return files;
}

} // namespace base
