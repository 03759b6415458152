#pragma once

// The "Escenas" menu: the selected classroom's first nine scenes on keys 1 to 9 (main row
// and keypad), the next and previous scene, and the scene upkeep commands. Its scene items
// are rebuilt whenever the scene list changes.

class ContentView;
class QMenuBar;
class QAction;

// Inserts the menu into `bar` before `before` (the end when null).
void insertScenesMenu(QMenuBar& bar, QAction* before, ContentView& state);
