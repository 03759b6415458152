#pragma once

// The commands that reach the camera: list, controls, get, set, reset, position, move.

#include "bridge/CameraSession.h"
#include "camera/CameraResult.h"
#include "cli/CommandLine.h"

namespace cli {

int listCameras(const CommandLine& line);
int listControls(const CommandLine& line);
int getControl(const CommandLine& line);
int setControl(const CommandLine& line);
int resetControl(const CommandLine& line);
int printPosition(const CommandLine& line);
int move(const CommandLine& line);

// The camera as one command uses it: found afresh by each request.
bridge::CameraSession toolSession();
// The exit status of a camera failure (no camera, or one that refused), said on stderr.
int cameraFailureStatus(const CameraFailure& failure);

} // namespace cli
