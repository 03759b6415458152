/*
 * Keeps the process-wide pointer to the toolkit in use and falls back to a console implementation
 * while that pointer is null. Callers go through current() each time, so an installation takes
 * effect at their next call.
 */
#include "toolkit/Toolkit.h"

#include <cstdio>
#include <cstdlib>

namespace toolkit {
namespace {

// For programs without a window (the command-line tool, early start-up): alerts go to
// stderr so that nothing the user should read is lost.
class ConsoleToolkit final : public Toolkit {
public:
    AlertResult runAlert(const AlertSpec& alert) override {
        std::fprintf(stderr, "%s\n", alert.messageText.c_str());
        if (!alert.informativeText.empty())
            std::fprintf(stderr, "%s\n", alert.informativeText.c_str());
        AlertResult result;
        // With no buttons there is nothing to answer, hence Other; otherwise the default button is
        // taken without waiting.
        result.response = alert.buttons.empty() ? AlertResponse::Other : AlertResponse::FirstButton;
        if (alert.textField)
            result.fieldText = alert.textField->initialText;
        return result;
    }
    std::optional<std::string> runOpenPanel(const OpenPanelSpec&) override { return std::nullopt; }
    // Reports a cancelled panel, and does so before returning rather than later.
    void beginSavePanel(const SavePanelSpec&, SavePanelCallback done) override { done(false, {}); }
    void openUrl(const std::string& url) override { std::fprintf(stderr, "%s\n", url.c_str()); }
    [[noreturn]] void endProcess(int status) override {
        std::fflush(stdout);
        std::exit(status);
    }
};

ConsoleToolkit consoleToolkit;
Toolkit* installed = nullptr;

} // namespace

Toolkit& current() {
    return installed ? *installed : consoleToolkit;
}

void install(Toolkit* toolkit) {
    installed = toolkit;
}

// Nested installs must end in reverse order, since each restores the pointer it found.
ScopedInstall::ScopedInstall(Toolkit& toolkit) : previous(installed) {
    install(&toolkit);
}

ScopedInstall::~ScopedInstall() {
    install(previous);
}

} // namespace toolkit
