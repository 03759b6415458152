#pragma once

// How positions map onto one camera: the supported model keeps its own constants (position
// units of about one degree, in PanStep and TiltStep steps); every other camera counts exact
// degrees, as UVC gives pan and tilt in arc-seconds. Chosen once per found camera, from what
// its descriptors advertise; nothing is asked of the camera for it.

#include "camera/camera_access.h"

#include <cstdint>
#include <optional>

class UVCController;
class UVCControl;

// Pan and tilt in position units.
struct PanTiltPosition {
    int64_t pan = 0;
    int64_t tilt = 0;
    bool operator==(const PanTiltPosition&) const = default;
};

namespace bridge {

constexpr int64_t kArcSecondsPerDegree = 3600;

struct ZoomRange {
    int64_t minimum = 0, maximum = 0, resolution = 0;
    bool operator==(const ZoomRange&) const = default;
};

struct CameraModel {
    enum class Scale { Supported, Degrees };
    Scale scale = Scale::Supported;
    bool panTilt = true;
    bool zoom = true;
    // The relative controls of continuous moves, as the descriptors advertise them.
    bool panTiltSpeed = false, zoomSpeed = false;
    // The zoom control's limits, once it is made (they size another camera's zoom steps).
    std::optional<ZoomRange> zoomRange;
    bool operator==(const CameraModel&) const = default;
};

CameraModel modelOf(const UVCController& camera);
// The limits a zoom control read at its creation; nothing when it reported no range.
std::optional<ZoomRange> zoomRangeOf(const UVCControl& zoom);

// A continuous move's speed: −1 to 1 of the fastest, put on the step and never below the
// slowest; the sign is the direction, 0 (and only 0) stops; past either end, the end.
int32_t speedUnitsOf(const SpeedRange& range, double fraction);

// Position units to camera units and back, by the model's scale.
PanTilt cameraUnitsOf(const CameraModel& model, PanTiltPosition position);
PanTiltPosition positionUnitsOf(const CameraModel& model, PanTilt camera);

} // namespace bridge
