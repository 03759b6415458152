/*
 * Sums are done here in position units for pan and tilt and in camera units for zoom. runMove
 * chooses the axis, sign and step, and MovePanTilt or ZoomMove then holds one Action over its read
 * and its write. A failed request returns no error to the caller: CameraErrorDialog ends the
 * process or throws. The overloads without a session make a per-call one and forward to the
 * others.
 */
#include "bridge/MovementCommands.h"

#include "bridge/CameraSession.h"
#include "bridge/PositionService.h"
#include "camera/camera_access.h"

#include <limits>

namespace {

// A delta from the command line can be as large as the type; past either end the sum stays
// at that end, so a huge move right still ends at the far right.
int64_t saturatingAdd(int64_t value, int64_t delta) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(value, delta, &sum))
        return sum;
    // Overflow needs both operands to have the same sign, so the sign of delta alone tells which
    // end was passed.
    return delta > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

} // namespace

void MovePanTilt(bridge::CameraSession& camera, int64_t panDelta, int64_t tiltDelta) {
    bridge::CameraSession::Action click(camera);
    PositionDictionary position = Norq_GetPanTiltPosition(camera);
    // Both keys are present whenever the read returns, so operator[] cannot slip in a 0 and swing
    // an axis to the centre.
    Norq_SetPanTiltPosition(camera, saturatingAdd(position["Pan_Value"], panDelta),
                            saturatingAdd(position["Tilt_Value"], tiltDelta));
}

void ZoomMove(bridge::CameraSession& camera, int64_t avance) {
    bridge::CameraSession::Action click(camera);
    int64_t zoom = saturatingAdd(Norq_GetZoomPosition(camera)["Zoom_Value"], avance);
    // Zooming out by 40 from 15 gives -25, which is sent as 0.
    if (zoom < 0)
        zoom = 0;
    // The camera limits the zoom to its own maximum.
    if (camera.setZoomPosition(clampToInt32(zoom)) == 0)
        CameraErrorDialog();
}

void runMove(bridge::CameraSession& camera, Move move, MoveSize size) {
    // Left and down are negative. A button press on Left therefore passes -8 and 0, and the menu's
    // Left passes -1 and 0.
    const bool button = size == MoveSize::Button;
    const int64_t pan = button ? AvanceRapidoPan : AvanceLentoPan;
    const int64_t tilt = button ? AvanceRapidoTilt : AvanceLentoTilt;
    const int64_t zoom = button ? AvanceRapidoZoom : AvanceLentoZoom;
    switch (move) {
    case Move::Left:
        return MovePanTilt(camera, -pan, 0);
    case Move::Right:
        return MovePanTilt(camera, pan, 0);
    case Move::Up:
        return MovePanTilt(camera, 0, tilt);
    case Move::Down:
        return MovePanTilt(camera, 0, -tilt);
    case Move::ZoomIn:
        return ZoomMove(camera, zoom);
    case Move::ZoomOut:
        return ZoomMove(camera, -zoom);
    }
}

void MovePanTilt(int64_t panDelta, int64_t tiltDelta) {
    auto camera = bridge::CameraSession::perCall();
    MovePanTilt(camera, panDelta, tiltDelta);
}

void ZoomMove(int64_t avance) {
    auto camera = bridge::CameraSession::perCall();
    ZoomMove(camera, avance);
}

void runMove(Move move, MoveSize size) {
    auto camera = bridge::CameraSession::perCall();
    runMove(camera, move, size);
}
