#pragma once

// One click or one menu choice: read the position, change one axis by a fixed amount,
// write the position back.

#include <cstdint>

enum class Move { Left, Right, Up, Down, ZoomIn, ZoomOut };

// The window's buttons take large steps (8, 5, 40), the menu commands small ones (1, 1, 10).
enum class MoveSize { Button, Menu };

// Pan or tilt by a signed amount in position units; the other axis is written back as read.
void MovePanTilt(int64_t panDelta, int64_t tiltDelta);
// Zoom by `avance`, never below 0; the camera limits the top.
void ZoomMove(int64_t avance);
void runMove(Move move, MoveSize size);
