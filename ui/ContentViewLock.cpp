// The on-air lock, the manual moves it stops, and the status line they feed.

#include "ui/ContentView.h"

#include "ui/LockSetting.h"

void ContentView::setLocked(bool locked) {
    // An unchanged value is neither saved nor announced, so a view that hands back what it was
    // shown sets off nothing.
    if (locked == locked_)
        return;
    locked_ = locked;
    saveLock(locked);
    emit changed();
}

void ContentView::manualMove(Move move, MoveSize size) {
    if (locked_ || cameraMissing_ || moveInFlight_)
        return;
    // Set before post(): should the answer come back within that call, setting it afterwards would
    // leave it true and block later moves. Moves asked for meanwhile are dropped, not queued.
    moveInFlight_ = true;
    camera_.post(
        [move, size](bridge::CameraSession& camera) { return runMove(camera, move, size); },
        [this](const CameraOutcome& outcome) {
            moveInFlight_ = false;
            cameraAnswered(outcome, Asker::Teacher);
        });
    cameraStatus_ = CameraStatus::Moved;
    emit changed();
}

void ContentView::cameraAtScene(const QString& name) {
    lastScene_ = name;
    cameraStatus_ = CameraStatus::AtScene;
    emit changed();
}

// A missing camera hides the lock, and the lock hides the last position. cameraStatus_ is
// untouched by this, so unlocking brings "Cámara en «...»" back.
QString ContentView::statusText() const {
    if (cameraMissing_)
        return tr("Cámara no detectada");
    if (locked_)
        return tr("Movimientos bloqueados");
    switch (cameraStatus_) {
    case CameraStatus::AtScene:
        return tr("Cámara en «%1»").arg(lastScene_);
    case CameraStatus::Moved:
        return lastScene_.isEmpty() ? tr("Cámara movida")
                                    : tr("Cámara movida desde «%1»").arg(lastScene_);
    case CameraStatus::Unknown:
        break;
    }
    return {};
}
