// norq-camctl: the camera and the scene store from a shell, for scripts and room panels.

#include "base/LocalTimeZone.h"
#include "camera/usb/SimulatedCamera.h"
#include "cli/CommandLine.h"
#include "cli/CommandTable.h"
#include "norq_version.h"
#include "scenes/Documents.h"
#include "scenes/SceneCatalogue.h"
#include "toolkit/Toolkit.h"
#include "translations/Language.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A tool shows no dialogs: what would ask answers with its first button, and a broken build
// (a catalogue type that does not parse) ends with its status.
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
    [[noreturn]] void endProcess(int status) override { std::exit(status); }
};

} // namespace

int main(int argc, char** argv) {
    base::holdLocalTimeZone(); // before any thread: no stat of the zone per archive entry
    // A file-size limit then fails the write with a message instead of ending the tool.
    std::signal(SIGXFSZ, SIG_IGN);
    // The catalogues need an application; `serve` runs its event loop. It is given no
    // arguments of the command line, which are the tool's alone.
    int applicationArgc = 1;
    char name[] = "norq-camctl";
    char* applicationArgv[] = {name, nullptr};
    QCoreApplication application(applicationArgc, applicationArgv);
    translations::installToolTranslations(application);
    auto line = cli::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!line)
        return cli::kUsage;
    if (line->help) {
        std::printf("%s", cli::usageText().c_str());
        return cli::kSuccess;
    }
    if (line->version) {
        std::printf("norq-camctl %s\n", NORQ_VERSION);
        return cli::kSuccess;
    }
    if (line->command.empty()) {
        std::fprintf(stderr, "%s", cli::usageText().c_str());
        return cli::kUsage;
    }
    CommandLineToolkit toolkit;
    usb::protectFromSimulatedLog(
        QFile::encodeName(scenes::documentsPath(PresetsFolder)).toStdString());
    toolkit::ScopedInstall installed(toolkit);
    return cli::runCommand(*line);
}
