#pragma once

// The moves' keys held (Ctrl+arrows, Ctrl++, Ctrl+-): their menu items step on the press and
// repeat as the keyboard repeats; held past HoldToMove::kHoldMs a key becomes a continuous
// move, which its release (or Ctrl's) stops. It also ends the teacher's hold when the
// window loses the keyboard, and every continuous move when a dialog opens. One per
// application: the keys are shortcuts, seen before any widget.

#include "ui/HoldToMove.h"

#include <QList>
#include <QObject>

class CameraControl;

class MoveKeys : public QObject {
    Q_OBJECT

public:
    MoveKeys(CameraControl& camera, QObject* parent = nullptr);
    ~MoveKeys() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CameraControl& camera_;
    QList<std::pair<int, HoldToMove*>> holds_; // by Qt key
};
