#pragma once

// Continuous moves: one axis set moving at a fraction of the camera's speed range through
// its relative control, and the stop. Only cameras whose descriptors advertise the control
// are asked; any other is left to the steps of bridge/MovementCommands.

#include "bridge/CameraModel.h"
#include "camera/CameraResult.h"
#include "camera/camera_access.h"

#include <optional>
#include <string_view>

namespace bridge {

class CameraSession;
struct CameraModel;

// The longest a remote continuous move waits for its keep-alive, and runs in one go.
inline constexpr int kKeepAliveMs = 1000;
inline constexpr int kLongestMoveMs = 30000;

// "pan", "tilt" or "zoom".
std::optional<SpeedAxis> speedAxisNamed(std::string_view name);
const char* speedControlOf(SpeedAxis axis);
bool offersContinuous(const CameraModel& model, SpeedAxis axis);

// Sets `axis` moving; false, with nothing sent, when the camera lacks its relative control.
CameraResult<bool> startContinuous(CameraSession& camera, SpeedAxis axis, double fraction);
// 0 on every relative control the camera offers; nothing sent to one that offers none.
CameraOutcome stopContinuous(CameraSession& camera);
// A camera that was left moving (a non-zero speed read back) is stopped; true when it was.
// A still camera is only read.
CameraResult<bool> stopIfLeftMoving(CameraSession& camera);

} // namespace bridge
