#pragma once

// One click or one menu choice: read the position, change one axis by a fixed amount,
// write the position back.

#include <cstdint>

enum class Move { Left, Right, Up, Down, ZoomIn, ZoomOut };

// The window's buttons take large steps (AvanceRapidoPan, AvanceRapidoTilt, AvanceRapidoZoom),
// the menu commands small ones.
enum class MoveSize { Button, Menu };

// The menu commands' steps: pan and tilt in position units, zoom in the camera's units.
inline constexpr int64_t AvanceLentoPan = 1;
inline constexpr int64_t AvanceLentoTilt = 1;
inline constexpr int64_t AvanceLentoZoom = 10;

// Pan or tilt by a signed amount in position units; the other axis is written back as read.
void MovePanTilt(int64_t panDelta, int64_t tiltDelta);
// Zoom by `avance`, never below 0; the camera limits the top.
void ZoomMove(int64_t avance);
void runMove(Move move, MoveSize size);
