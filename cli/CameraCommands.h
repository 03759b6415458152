#pragma once

// The commands that reach the camera: list, controls, get, set, reset, position, move.

#include "bridge/CameraSession.h"
#include "bridge/PositionService.h"
#include "camera/CameraResult.h"
#include "cli/CommandLine.h"

#include <memory>

namespace cli {

int listCameras(const CommandLine& line);
int listMovableCameras(const CommandLine& line);
int listControls(const CommandLine& line);
int getControl(const CommandLine& line);
int setControl(const CommandLine& line);
int resetControl(const CommandLine& line);
int printPosition(const CommandLine& line);
int move(const CommandLine& line);
// `move AXIS --speed S [--for SECONDS]` (cli/ContinuousMoveCommand.cpp): a continuous move
// that always ends, at its time or at SIGINT or SIGTERM, whichever comes first.
int moveContinuously(const CommandLine& line);

// The camera as one command uses it: found by its first request and kept, with the controls
// it described, for the command's others. Without options it goes by the window's rule (the
// window's choice among several, else the supported camera, else the first that moves); the
// options name one camera, and only that one will do.
bridge::CameraSession toolSession();
// The window's choice as its settings hold it now, for a command that runs on (serve): the
// settings are read again only when one of their files changed.
CameraChoice windowChoiceNow();
// Nothing, with its message said, when the options name a camera that is not attached.
std::unique_ptr<bridge::CameraSession> toolSession(const CommandLine& line);
// When several cameras can move: "camera: NAME" on stderr, so a script knows which one it
// moved or read.
void sayWhichCamera(const bridge::CameraSession& session);
// The exit status of a camera failure (no camera, or one that refused), said on stderr.
int cameraFailureStatus(const CameraFailure& failure);

// Where the camera the command line names points, read through a session of the command's
// own: the status is kSuccess, or the failure's, already said on stderr.
struct ToolPosition {
    std::unique_ptr<bridge::CameraSession> camera;
    ScenePosition position;
    int status = 0;
};
ToolPosition readToolPosition(const CommandLine& line);

} // namespace cli
