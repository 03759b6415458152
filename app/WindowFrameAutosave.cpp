/*
 * Writes the window's geometry to the settings on each move, resize or close while it is visible,
 * under the same key that restore() reads. The constructor only starts the watching; putting the
 * frame back needs a call to restore().
 */
#include "app/WindowFrameAutosave.h"

#include <QEvent>
#include <QWidget>

WindowFrameAutosave::WindowFrameAutosave(QWidget& window, const QString& name)
    : QObject(&window), window(window), name(name),
      settings(QStringLiteral("Norq"), QStringLiteral("Control de camara")) {
    window.installEventFilter(this);
}

bool WindowFrameAutosave::restore() {
    const QByteArray saved = settings.value(name).toByteArray();
    return !saved.isEmpty() && window.restoreGeometry(saved);
}

bool WindowFrameAutosave::eventFilter(QObject* watched, QEvent* event) {
    // A hidden window has no frame on screen yet; its pending moves arrive when shown.
    const auto type = event->type();
    if (watched == &window && window.isVisible() &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Close))
        settings.setValue(name, window.saveGeometry());
    // False lets the event go on to the window.
    return false;
}
