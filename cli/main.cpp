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
#include <set>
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

int run(const cli::CommandLine& line) {
    using Command = int (*)(const cli::CommandLine&);
    static const std::map<std::string, Command> commands = {
        {"list", cli::listCameras},    {"controls", cli::listControls},
        {"get", cli::getControl},      {"set", cli::setControl},
        {"reset", cli::resetControl},  {"position", cli::printPosition},
        {"move", cli::move},           {"scenes", cli::listScenes},
        {"recall", cli::recallScene},  {"export", cli::exportScenes},
        {"import", cli::importScenes}, {"save", cli::saveScene},
    };
    auto found = commands.find(line.command);
    if (found == commands.end()) {
        std::fprintf(stderr, "unknown command: %s\ncommands:", line.command.c_str());
        for (const auto& [name, command] : commands)
            std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return cli::kUsage;
    }
    static const std::set<std::string> withJson = {"list", "controls", "get", "position", "scenes"};
    if (line.json && !withJson.count(line.command)) {
        std::fprintf(stderr, "--json is for list, controls, get, position and scenes\n");
        return cli::kUsage;
    }
    return found->second(line);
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
