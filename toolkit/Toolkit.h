#pragma once

// The windowing operations every layer above the camera uses: alerts, file panels,
// opening a web address and ending the process. No Qt here, so the layers can be
// tested with a scripted implementation and no display.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit {

struct TextFieldSpec {
    std::string initialText;
    int width = 0;
    int height = 0;
};

// A modal alert in warning style. Buttons are added in order; the first is the default.
struct AlertSpec {
    std::string messageText;
    std::string informativeText;
    std::optional<std::string> windowTitle;
    std::vector<std::string> buttons;
    std::optional<TextFieldSpec> textField;
};

enum class AlertResponse { FirstButton, SecondButton, Other };

struct AlertResult {
    AlertResponse response = AlertResponse::Other;
    std::string fieldText; // the text field's content when the alert had one
};

struct OpenPanelSpec {
    std::string title;
    std::string startFolder;
};

struct SavePanelSpec {
    bool canCreateFolders = true;
    std::string initialFileName;
};

// confirmed, chosen path
using SavePanelCallback = std::function<void(bool, const std::string&)>;

class Toolkit {
public:
    virtual ~Toolkit() = default;

    // Blocks until the user answers.
    virtual AlertResult runAlert(const AlertSpec& alert) = 0;
    // The chosen file's path, or nothing when the user cancelled.
    virtual std::optional<std::string> runOpenPanel(const OpenPanelSpec& panel) = 0;
    // Shown without blocking; the callback runs once, later, on the same thread.
    virtual void beginSavePanel(const SavePanelSpec& panel, SavePanelCallback done) = 0;
    virtual void openUrl(const std::string& url) = 0;
    // Does not return to the caller.
    [[noreturn]] virtual void endProcess(int status) = 0;
};

// The process-wide toolkit. Until one is installed, a console fallback is used that
// prints alerts to stderr (answering with the first button) and ends with std::exit.
Toolkit& current();
// Installs `toolkit` (not owned); nullptr goes back to the console fallback.
void install(Toolkit* toolkit);

} // namespace toolkit
