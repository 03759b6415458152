#pragma once

// A window's frame kept in the user's settings under a name: put back once at start,
// saved again whenever the window moves, is resized or is closed.

#include <QObject>
#include <QSettings>
#include <QString>

class QWidget;

class WindowFrameAutosave final : public QObject {
public:
    // Owned by `window`, so it lives exactly as long as the window it watches.
    WindowFrameAutosave(QWidget& window, const QString& name);

    // False when nothing usable is saved; the window then keeps its frame.
    bool restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    QString name;
    QSettings settings;
};
