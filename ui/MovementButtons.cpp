#include "ui/MovementButtons.h"

#include "ui/ContentView.h"

#include <QCoreApplication>
#include <QPushButton>

#include <array>

namespace {

// Holding a movement button sweeps the camera: a first repeat after this delay, then about
// five moves a second.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 200;

struct MovementButton {
    const char* label;
    const char* description;
    Move move;
};
const std::array<MovementButton, 6> kMovementButtons = {{
    {QT_TRANSLATE_NOOP("MovementButtons", "Arriba"),
     QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia arriba"), Move::Up},
    {QT_TRANSLATE_NOOP("MovementButtons", "Izquierda"),
     QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia la izquierda"), Move::Left},
    {QT_TRANSLATE_NOOP("MovementButtons", "Derecha"),
     QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia la derecha"), Move::Right},
    {QT_TRANSLATE_NOOP("MovementButtons", "Abajo"),
     QT_TRANSLATE_NOOP("MovementButtons", "Mover la cámara hacia abajo"), Move::Down},
    {QT_TRANSLATE_NOOP("MovementButtons", "Acercar"),
     QT_TRANSLATE_NOOP("MovementButtons", "Acercar la imagen"), Move::ZoomIn},
    {QT_TRANSLATE_NOOP("MovementButtons", "Alejar"),
     QT_TRANSLATE_NOOP("MovementButtons", "Alejar la imagen"), Move::ZoomOut},
}};

} // namespace

QList<QPushButton*> makeMovementButtons(ContentView& state, QWidget* parent) {
    QList<QPushButton*> buttons;
    for (const MovementButton& entry : kMovementButtons) {
        auto* button =
            new QPushButton(QCoreApplication::translate("MovementButtons", entry.label), parent);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(
            QCoreApplication::translate("MovementButtons", entry.description));
        button->setAutoDefault(false);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kRepeatDelayMs);
        button->setAutoRepeatInterval(kRepeatIntervalMs);
        QObject::connect(button, &QPushButton::clicked, &state, [&state, move = entry.move] {
            state.camera().manualMove(move, MoveSize::Button);
        });
        buttons.append(button);
    }
    return buttons;
}
