#pragma once

// The commands that reach the camera: list, controls, get, set, reset, position, move.

#include "cli/CommandLine.h"

namespace cli {

int listCameras(const CommandLine& line);
int listControls(const CommandLine& line);
int getControl(const CommandLine& line);
int setControl(const CommandLine& line);
int resetControl(const CommandLine& line);
int printPosition(const CommandLine& line);
int move(const CommandLine& line);

// After the position service gave up on the camera: no camera, or one that refused.
int cameraFailureStatus();

} // namespace cli
