#pragma once

// The six movement buttons, as the main window and the compact view both show them: held,
// a button sweeps the camera; locked, they are greyed by their view.

#include <QList>

class ContentView;
class QPushButton;
class QWidget;

// In reading order of the main window's column: up, left, right, down, zoom in, zoom out.
QList<QPushButton*> makeMovementButtons(ContentView& state, QWidget* parent);
