/*
 * Watches the whole application's key events and turns them into press() and release() on one
 * HoldToMove per move. It consumes no event, so the menu shortcuts still fire. A change of focus
 * window also ends moves.
 */
#include "ui/MoveKeys.h"

#include "ui/CameraControl.h"
#include "ui/MoveCommands.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

MoveKeys::MoveKeys(CameraControl& camera, QObject* parent) : QObject(parent), camera_(camera) {
    for (const MoveCommand& entry : moveCommands())
        holds_.append({entry.key[0].key(),
                       new HoldToMove(camera, entry.move, HoldToMove::Steps::ByMenu, this)});
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        // A dialog stops every move, a remote one too: nobody watches the camera meanwhile.
        if (QApplication::activeModalWidget())
            camera_.stopMoving();
        else if (!now)
            camera_.stopHold();
    });
}

MoveKeys::~MoveKeys() {
    qApp->removeEventFilter(this);
}

bool MoveKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A key that matches a shortcut arrives as ShortcutOverride and may never become a KeyPress,
    // so both count as a press.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Auto-repeat also sends releases, which would end a hold while the key is still down.
    if (key->isAutoRepeat())
        return QObject::eventFilter(watched, event);
    // The stored code has no modifiers, hence the separate test for Ctrl.
    for (const auto& [code, hold] : holds_) {
        if (type == QEvent::KeyRelease) {
            // Ctrl let go first ends the shortcut as well.
            if (key->key() == code || key->key() == Qt::Key_Control)
                hold->release();
        } else if (key->key() == code && (key->modifiers() & Qt::ControlModifier)) {
            hold->press();
        }
    }
    return QObject::eventFilter(watched, event);
}
