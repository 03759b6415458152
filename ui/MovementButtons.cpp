#include "ui/MovementButtons.h"

#include "ui/ContentView.h"
#include "ui/MoveCommands.h"

#include <QPushButton>

namespace {

// Holding a movement button sweeps the camera: a first repeat after this delay, then about
// five moves a second.
constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 200;

} // namespace

QList<QPushButton*> makeMovementButtons(ContentView& state, QWidget* parent) {
    QList<QPushButton*> buttons;
    for (const MoveCommand& entry : moveCommands()) {
        auto* button = new QPushButton(entry.buttonText(), parent);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(entry.buttonDescription());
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
