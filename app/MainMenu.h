#pragma once

// The window's menu bar: one item per command, the moves from the table the movement
// buttons are made of, and the standard quit.

#include "bridge/MovementCommands.h"

#include <functional>

class ContentView;
class QMainWindow;

// What the items do; the delegate's menu actions.
struct MenuCommands {
    std::function<void()> importPresets, exportPresets, paginaNorq, paginaMultimodal, acercaDe;
    std::function<void(Move)> move;
    // Only with a window state: "Ver > Vista compacta".
    std::function<void()> showCompactView;
};

// `state` may be absent (no window state yet): then only the commands that need none.
void installMainMenu(QMainWindow& window, const MenuCommands& commands, ContentView* state);
