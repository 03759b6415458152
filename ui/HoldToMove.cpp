/*
 * Tells a short press from a held one and sends the camera a single step, a continuous move or
 * repeated steps. press() starts the hold timer; if it runs out before release(), held() asks for
 * a continuous move. Whichever way the press ends, endPress() stops both timers.
 */
#include "ui/HoldToMove.h"

#include "ui/CameraControl.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

HoldToMove::HoldToMove(CameraControl& camera, Move move, Steps steps, QObject* parent)
    : QObject(parent), camera_(camera), move_(move), steps_(steps) {
    hold_.setSingleShot(true);
    hold_.setInterval(kHoldMs);
    connect(&hold_, &QTimer::timeout, this, &HoldToMove::held);
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // The first wait was what remained of the initial delay; later ones use the regular
        // rhythm.
        repeat_.setInterval(kRepeatIntervalMs);
        camera_.manualMove(move_, MoveSize::Button, stepScaleOf(camera_.speed()));
    });
    // A button pressed as its window loses the keyboard may never see its release.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
            auto* owner = qobject_cast<QWidget*>(QObject::parent());
            if (!now || QApplication::activeModalWidget() ||
                (owner && owner->window()->windowHandle() != now))
                cancel();
        });
}

bool HoldToMove::endPress() {
    pressed_ = false;
    hold_.stop();
    repeat_.stop();
    if (held_)
        camera_.stopHold();
    return held_;
}

void HoldToMove::cancel() {
    if (pressed_)
        endPress();
}

void HoldToMove::press() {
    // A second press before the release must not restart the timers.
    if (pressed_)
        return;
    pressed_ = true;
    held_ = false;
    since_.start();
    hold_.start();
}

void HoldToMove::release() {
    if (pressed_ && !endPress() && steps_ == Steps::Own)
        camera_.manualMove(move_, MoveSize::Button);
}

void HoldToMove::held() {
    held_ = true;
    camera_.startHold(move_, [this] {
        // The callback may come after the release, when repeating would leave steps running.
        if (pressed_ && steps_ == Steps::Own)
            repeatSteps();
    });
}

void HoldToMove::repeatSteps() {
    // The first repeat comes when it always came, counted from the press.
    const qint64 left = kFirstRepeatMs - since_.elapsed();
    // If 350 ms have passed, 50 remain; after 450 the first step comes at once.
    repeat_.setInterval(left > 0 ? int(left) : 0);
    repeat_.start();
}
