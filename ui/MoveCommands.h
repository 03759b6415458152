#pragma once

// The six moves as the window offers them: a button of the main window's column and of the
// compact view, and an item of the "Cámara" menu with its key. One table, so a button and
// its menu item never drift apart.

#include "bridge/MovementCommands.h"

#include <QKeySequence>
#include <QString>

#include <array>

struct MoveCommand {
    Move move;
    const char* button;      // context "MovementButtons"
    const char* description; // the button's, for screen readers; context "MovementButtons"
    const char* menuItem;    // context "MainMenu"
    QKeySequence key;        // the menu item's
    QString buttonText() const;
    QString buttonDescription() const;
    QString menuText() const;
};

// In the order of the main window's column: up, left, right, down, zoom in, zoom out.
const std::array<MoveCommand, 6>& moveCommands();
const MoveCommand& moveCommand(Move move);
// The order of the menu: left, right, up, down, then zoom in and out after a separator.
inline constexpr std::array<Move, 4> kMenuPanTilt = {Move::Left, Move::Right, Move::Up, Move::Down};
inline constexpr std::array<Move, 2> kMenuZoom = {Move::ZoomIn, Move::ZoomOut};
