#include "ui/MovementButtons.h"

#include "ui/ContentView.h"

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
    {"Arriba", "Mover la cámara hacia arriba", Move::Up},
    {"Izquierda", "Mover la cámara hacia la izquierda", Move::Left},
    {"Derecha", "Mover la cámara hacia la derecha", Move::Right},
    {"Abajo", "Mover la cámara hacia abajo", Move::Down},
    {"Acercar", "Acercar la imagen", Move::ZoomIn},
    {"Alejar", "Alejar la imagen", Move::ZoomOut},
}};

} // namespace

QList<QPushButton*> makeMovementButtons(ContentView& state, QWidget* parent) {
    QList<QPushButton*> buttons;
    for (const MovementButton& entry : kMovementButtons) {
        auto* button = new QPushButton(QString::fromUtf8(entry.label), parent);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(QString::fromUtf8(entry.description));
        button->setAutoDefault(false);
        button->setAutoRepeat(true);
        button->setAutoRepeatDelay(kRepeatDelayMs);
        button->setAutoRepeatInterval(kRepeatIntervalMs);
        QObject::connect(button, &QPushButton::clicked, &state,
                         [&state, move = entry.move] { state.manualMove(move, MoveSize::Button); });
        buttons.append(button);
    }
    return buttons;
}
