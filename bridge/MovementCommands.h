#pragma once

// One click or one menu choice: read the position, change one axis by a fixed amount,
// write the position back.

#include "camera/CameraResult.h"

#include <cstdint>

namespace bridge {
class CameraSession;
struct CameraModel;
} // namespace bridge

enum class Move { Left, Right, Up, Down, ZoomIn, ZoomOut };

// The window's buttons take large steps (AvanceRapidoPan, AvanceRapidoTilt, AvanceRapidoZoom),
// the menu commands small ones.
enum class MoveSize { Button, Menu };

// The menu commands' steps: pan and tilt in position units, zoom in the camera's units.
inline constexpr int64_t AvanceLentoPan = 1;
inline constexpr int64_t AvanceLentoTilt = 1;
inline constexpr int64_t AvanceLentoZoom = 10;

// Another camera than the supported one takes the same pan and tilt steps in degrees, and
// zoom steps of 1/20 of its range (buttons) and 1/80 (menu, a quarter as for the supported
// camera), at least its resolution.
int64_t zoomStepOf(const bridge::CameraModel& model, MoveSize size);

// Each command is one action on `camera` (one claim or open of the camera for its read and
// write); a failed read writes nothing.
// Pan or tilt by a signed amount in position units; the other axis is written back as read.
CameraOutcome MovePanTilt(bridge::CameraSession& camera, int64_t panDelta, int64_t tiltDelta);
// Zoom by `avance`, never below 0; the camera limits the top.
CameraOutcome ZoomMove(bridge::CameraSession& camera, int64_t avance);
// `scale`: the repeated steps of a held button at the window's speed (1: as they are), never
// below one unit.
CameraOutcome runMove(bridge::CameraSession& camera, Move move, MoveSize size, double scale = 1.0);
