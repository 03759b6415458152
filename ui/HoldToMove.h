#pragma once

// One move's button or key as the teacher presses it: a short press is one step; held past
// kHoldMs it becomes a continuous move at the window's speed, which the release stops at
// once, or, on a camera without the relative control, steps repeated as long as it is held.

#include "bridge/MovementCommands.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class CameraControl;

class HoldToMove : public QObject {
    Q_OBJECT

public:
    static constexpr int kHoldMs = 300;
    // The repeated steps' rhythm, as a held button always had it.
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatIntervalMs = 200;

    // A button steps itself (at the release of a short press, and repeated while held); a
    // key's menu item does both itself, so it only becomes a continuous move when held.
    enum class Steps { Own, ByMenu };

    // A button's press ends when the keyboard leaves its window (`parent`, a widget); any
    // other's when it leaves the application or a dialog opens.
    HoldToMove(CameraControl& camera, Move move, Steps steps, QObject* parent = nullptr);

    void press();
    void release();
    // The window lost the keyboard (another window, a dialog): the press ends without a step.
    void cancel();
    bool pressed() const { return pressed_; }

private:
    // Ends the press, stopping a continuous move; whether one was under way.
    bool endPress();
    void held();
    void repeatSteps();

    CameraControl& camera_;
    Move move_;
    Steps steps_;
    QTimer hold_;
    QTimer repeat_;
    QElapsedTimer since_;
    bool pressed_ = false;
    bool held_ = false;
};
