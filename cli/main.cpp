// norq-camctl: the camera and the scene store from a shell, for scripts and room panels.

#include "cli/ArchiveCommands.h"
#include "cli/CameraCommands.h"
#include "cli/CommandLine.h"
#include "cli/SceneCommands.h"
#include "norq_version.h"
#include "toolkit/Toolkit.h"

#include <csignal>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct ProcessEnd {
    int status;
};

// The position service answers an unreachable camera by ending the process after an
// alert; here that becomes an exit status a script can test, and no alert is shown.
class CommandLineToolkit final : public toolkit::Toolkit {
public:
    toolkit::AlertResult runAlert(const toolkit::AlertSpec&) override {
        return {toolkit::AlertResponse::FirstButton, {}};
    }
    std::optional<std::string> runOpenPanel(const toolkit::OpenPanelSpec&) override {
        return std::nullopt;
    }
    void beginSavePanel(const toolkit::SavePanelSpec&, toolkit::SavePanelCallback done) override {
        done(false, {});
    }
    void openUrl(const std::string&) override {}
    [[noreturn]] void endProcess(int status) override { throw ProcessEnd{status}; }
};

struct Command {
    int (*run)(const cli::CommandLine&);
    bool takesArguments;
    bool choosesCamera; // --location-id, --vendor-id and --product-id pick its camera
    bool json;          // --json applies
};

// An option or argument a command would ignore is refused: a script must not believe it
// read another camera than the one it did.
int run(const cli::CommandLine& line) {
    static const std::map<std::string, Command> commands = {
        {"list", {cli::listCameras, false, true, true}},
        {"controls", {cli::listControls, false, true, true}},
        {"get", {cli::getControl, true, true, true}},
        {"set", {cli::setControl, true, true, false}},
        {"reset", {cli::resetControl, true, true, false}},
        {"position", {cli::printPosition, false, false, true}},
        {"move", {cli::move, true, false, false}},
        {"scenes", {cli::listScenes, false, false, true}},
        {"recall", {cli::recallScene, true, false, false}},
        {"export", {cli::exportScenes, true, false, false}},
        {"import", {cli::importScenes, true, false, false}},
        {"save", {cli::saveScene, true, false, false}},
    };
    auto found = commands.find(line.command);
    if (found == commands.end()) {
        std::fprintf(stderr, "unknown command: %s\ncommands:", line.command.c_str());
        for (const auto& [name, command] : commands)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return cli::kUsage;
    }
    const Command& command = found->second;
    if (line.json && !command.json) {
        std::fprintf(stderr, "--json is for list, controls, get, position and scenes\n");
        return cli::kUsage;
    }
    if ((line.locationId || line.vendorId) && !command.choosesCamera) {
        std::fprintf(stderr, "--location-id, --vendor-id and --product-id are for list, "
                             "controls, get, set and reset\n");
        return cli::kUsage;
    }
    if (!line.arguments.empty() && !command.takesArguments) {
        std::fprintf(stderr, "%s takes no arguments\n", line.command.c_str());
        return cli::kUsage;
    }
    return command.run(line);
}

} // namespace

int main(int argc, char** argv) {
    // A file-size limit then fails the write with a message instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    auto line = cli::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line)
        return cli::kUsage;
    if (line->help) {
        std::printf("%s", cli::kUsageText);
        return cli::kSuccess;
    }
    if (line->version) {
        std::printf("norq-camctl %s\n", NORQ_VERSION);
        return cli::kSuccess;
    }
    CommandLineToolkit toolkit;
    toolkit::ScopedInstall installed(toolkit);
    try {
        return run(*line);
    } catch (const ProcessEnd& end) {
        // Status 0 is the camera error dialog's; anything else (a broken catalogue) stands.
        return end.status == 0 ? cli::cameraFailureStatus() : end.status;
    }
}
