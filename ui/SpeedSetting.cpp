/*
 * Turns a move speed into the numbers the moves use and keeps the user's choice in QSettings as
 * the enum's integer, so the order of MoveSpeed is part of what is stored.
 */
#include "ui/SpeedSetting.h"

#include <QSettings>

namespace {

// The same settings file as the lock's.
const QString kOrganisation = QStringLiteral("Norq");
const QString kApplication = QStringLiteral("Control de camara");
const QString kKey = QStringLiteral("Move Speed");

} // namespace

double speedFractionOf(MoveSpeed speed) {
    switch (speed) {
    case MoveSpeed::Slow:
        return 0.25;
    case MoveSpeed::Normal:
        return 0.5;
    case MoveSpeed::Fast:
        break;
    }
    return 1.0;
}

double stepScaleOf(MoveSpeed speed) {
    // Slow gives 0.25 / 0.5 = 0.5, Normal 1 and Fast 2.
    return speedFractionOf(speed) / speedFractionOf(MoveSpeed::Normal);
}

MoveSpeed savedSpeed() {
    // With nothing saved yet, the default 1 gives Normal.
    const int saved = QSettings(kOrganisation, kApplication).value(kKey, 1).toInt();
    return saved == 0 ? MoveSpeed::Slow : saved == 2 ? MoveSpeed::Fast : MoveSpeed::Normal;
}

void saveSpeed(MoveSpeed speed) {
    QSettings settings(kOrganisation, kApplication);
    settings.setValue(kKey, int(speed));
    settings.sync();
}
