#include "ui/MovementButtons.h"

#include "ui/ContentView.h"
#include "ui/HoldToMove.h"
#include "ui/MoveCommands.h"

#include <QPushButton>

QList<QPushButton*> makeMovementButtons(ContentView& state, QWidget* parent) {
    QList<QPushButton*> buttons;
    for (const MoveCommand& entry : moveCommands()) {
        auto* button = new QPushButton(entry.buttonText(), parent);
        button->setAccessibleName(button->text());
        button->setAccessibleDescription(entry.buttonDescription());
        button->setAutoDefault(false);
        // A short press (a click, the space bar) is a step; a hold a continuous move or
        // repeated steps.
        auto* hold = new HoldToMove(state.camera(), entry.move, HoldToMove::Steps::Own, button);
        QObject::connect(button, &QPushButton::pressed, hold, &HoldToMove::press);
        QObject::connect(button, &QPushButton::released, hold, &HoldToMove::release);
        buttons.append(button);
    }
    return buttons;
}
