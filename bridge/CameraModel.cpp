/*
 * Turns what a camera advertises into a CameraModel, and uses that model's scale to convert
 * positions to camera units and back. The supported scale goes through the application's own pan
 * and tilt steps, the other through degrees and arc-seconds. Zoom limits and speeds are worked out
 * separately, from what a control or its range reports. No state is kept here, so a result depends
 * on the arguments alone.
 */
#include "bridge/CameraModel.h"

#include "bridge/PositionService.h"
#include "camera/CameraChoice.h"
#include "camera/UVCControl.h"
#include "camera/UVCController.h"

#include <cmath>
#include <limits>

namespace bridge {
namespace {

// The bounds are checked before multiplying, so the product fits. 2147483647 / 3600 gives 596523:
// that many degrees become 2147482800, while 596524 gives the 32-bit maximum.
int32_t degreesToArcSeconds(int64_t degrees) {
    constexpr int64_t high = std::numeric_limits<int32_t>::max() / kArcSecondsPerDegree;
    constexpr int64_t low = std::numeric_limits<int32_t>::min() / kArcSecondsPerDegree;
    // Past the 32-bit range the camera takes, the end of it; the camera clamps to its own.
    if (degrees > high)
        return std::numeric_limits<int32_t>::max();
    if (degrees < low)
        return std::numeric_limits<int32_t>::min();
    return int32_t(degrees * kArcSecondsPerDegree);
}

// Rounds to the nearest degree, halves away from zero: 5400 gives 2 and -5400 gives -2.
int64_t arcSecondsToDegrees(int32_t arcSeconds) {
    return int64_t(std::round(double(arcSeconds) / double(kArcSecondsPerDegree)));
}

} // namespace

CameraModel modelOf(const UVCController& camera) {
    const CameraIdentity identity = identityOf(camera);
    CameraModel model;
    // A supported camera keeps the defaults, with pan, tilt and zoom present whatever its identity
    // says; only the speed flags below are copied for both kinds.
    if (!identity.supported) {
        model.scale = CameraModel::Scale::Degrees;
        model.panTilt = identity.panTilt;
        model.zoom = identity.zoom;
    }
    model.panTiltSpeed = identity.panTiltSpeed;
    model.zoomSpeed = identity.zoomSpeed;
    return model;
}

std::optional<ZoomRange> zoomRangeOf(const UVCControl& zoom) {
    if (!zoom.hasRange() || !zoom.minimum() || !zoom.maximum())
        return std::nullopt;
    const auto low = zoom.minimum()->integerAtIndex(0);
    const auto high = zoom.maximum()->integerAtIndex(0);
    if (!low || !high)
        return std::nullopt;
    // A missing, zero or negative step becomes 1, so the range returned has a positive resolution.
    int64_t resolution = 1;
    if (zoom.hasStepSize() && zoom.stepSize())
        resolution = zoom.stepSize()->integerAtIndex(0).value_or(1);
    return ZoomRange{*low, *high, resolution > 0 ? resolution : 1};
}

// With minimum 2, maximum 24 and resolution 5, a fraction of 0.5 gives 12 / 5, rounded to 2 steps,
// so 10. A fraction of -1 rounds to 25, is cut to 24 and returns -24; 0.01 rounds to 0 and is
// raised to 2. The ends may therefore lie off the step.
int32_t speedUnitsOf(const SpeedRange& range, double fraction) {
    if (!(fraction == fraction) || fraction == 0) // NaN stops too
        return 0;
    const double size = std::fabs(fraction) > 1 ? 1 : std::fabs(fraction);
    const int64_t step = range.resolution > 0 ? range.resolution : 1;
    int64_t units = int64_t(std::llround(size * double(range.maximum) / double(step))) * step;
    if (units > range.maximum)
        units = range.maximum;
    if (units < range.minimum)
        units = range.minimum;
    // Covers a range whose minimum is 0 or less: a small fraction must not round to 0, which would
    // stop the move.
    if (units < 1)
        units = 1;
    return fraction < 0 ? -int32_t(units) : int32_t(units);
}

PanTilt cameraUnitsOf(const CameraModel& model, PanTiltPosition position) {
    if (model.scale == CameraModel::Scale::Supported)
        return {positionToCamera(position.pan, PanStep), positionToCamera(position.tilt, TiltStep)};
    return {degreesToArcSeconds(position.pan), degreesToArcSeconds(position.tilt)};
}

PanTiltPosition positionUnitsOf(const CameraModel& model, PanTilt camera) {
    if (model.scale == CameraModel::Scale::Supported)
        return positionOf(camera);
    return {arcSecondsToDegrees(camera.pan), arcSecondsToDegrees(camera.tilt)};
}

} // namespace bridge
