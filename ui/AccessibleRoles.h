#pragma once

// What a screen reader is told a widget is, where Qt's own guess is wrong: the logos are
// pictures (QWidget alone reads as an unnamed filler), the status line is a status bar,
// whose changes are read out as they come, and the compact view is a window.

namespace ui {

// Once per process; later calls do nothing.
void installAccessibleRoles();

} // namespace ui
