#include "bridge/MovementCommands.h"

#include "bridge/CameraSession.h"
#include "bridge/PositionService.h"

#include <cmath>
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

CameraOutcome MovePanTilt(bridge::CameraSession& camera, int64_t panDelta, int64_t tiltDelta) {
    bridge::CameraSession::Action click(camera);
    const auto position = Norq_GetPanTiltPosition(camera);
    if (!position)
        return position.failure();
    return Norq_SetPanTiltPosition(camera, saturatingAdd(position->pan, panDelta),
                                   saturatingAdd(position->tilt, tiltDelta));
}

CameraOutcome ZoomMove(bridge::CameraSession& camera, int64_t avance) {
    bridge::CameraSession::Action click(camera);
    const auto read = Norq_GetZoomPosition(camera);
    if (!read)
        return read.failure();
    int64_t zoom = saturatingAdd(*read, avance);
    if (zoom < 0)
        zoom = 0;
    // The camera limits the zoom to its own maximum.
    return camera.writeZoom(clampToInt32(zoom));
}

int64_t zoomStepOf(const bridge::CameraModel& model, MoveSize size) {
    const bool button = size == MoveSize::Button;
    if (model.scale == bridge::CameraModel::Scale::Supported || !model.zoomRange)
        return button ? AvanceRapidoZoom : AvanceLentoZoom;
    const bridge::ZoomRange& range = *model.zoomRange;
    const int64_t step = (range.maximum - range.minimum) / (button ? 20 : 80);
    return step > range.resolution ? step : range.resolution;
}

namespace {

// A zoom move by a step the camera's range decides: the zoom is read first (which makes the
// control and so learns the range), then moved by the step.
int64_t scaled(int64_t step, double scale) {
    if (scale == 1.0)
        return step;
    const int64_t result = int64_t(std::llround(double(step) * scale));
    return result > 0 ? result : 1;
}

CameraOutcome zoomBySteps(bridge::CameraSession& camera, MoveSize size, int direction,
                          double scale) {
    bridge::CameraSession::Action click(camera);
    const auto read = Norq_GetZoomPosition(camera);
    if (!read)
        return read.failure();
    int64_t zoom =
        saturatingAdd(*read, direction * scaled(zoomStepOf(camera.model(), size), scale));
    if (zoom < 0)
        zoom = 0;
    return camera.writeZoom(clampToInt32(zoom));
}

} // namespace

CameraOutcome runMove(bridge::CameraSession& camera, Move move, MoveSize size, double scale) {
    const bool button = size == MoveSize::Button;
    const int64_t pan = scaled(button ? AvanceRapidoPan : AvanceLentoPan, scale);
    const int64_t tilt = scaled(button ? AvanceRapidoTilt : AvanceLentoTilt, scale);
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
        return zoomBySteps(camera, size, 1, scale);
    case Move::ZoomOut:
        return zoomBySteps(camera, size, -1, scale);
    }
    return Done{};
}
