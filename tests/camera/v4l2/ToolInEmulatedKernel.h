#pragma once

// Runs norq-camctl in the emulated kernel of the test's process: the preload and the
// testbed's folder pass on to it in the environment, and the test's fixtures answer its
// ioctls.

#include <string>
#include <vector>

namespace testsupport {

struct ToolRun {
    int status = -1;
    std::string out, err;
};

// Takes away the power to ignore file permissions, from this process and from what it runs.
void withoutPermissionOverride();

// `program` with `arguments` through `backend` ("libusb", "v4l2"); `environment` adds or
// replaces variables ("HOME=/tmp/x"); `asUser`: without the power to ignore permissions.
ToolRun runTool(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& backend, bool asUser = false,
                const std::vector<std::string>& environment = {});

} // namespace testsupport
