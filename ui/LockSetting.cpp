#include "ui/LockSetting.h"

#include <QSettings>

namespace {

// The same settings file as the window's saved frame.
const QString kOrganisation = QStringLiteral("Norq");
const QString kApplication = QStringLiteral("Control de camara");
const QString kKey = QStringLiteral("Movements Locked");

} // namespace

bool savedLock() {
    return QSettings(kOrganisation, kApplication).value(kKey, false).toBool();
}

void saveLock(bool locked) {
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kKey, locked);
    settings.sync();
}
