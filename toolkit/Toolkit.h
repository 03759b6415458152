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
    bool operator==(const TextFieldSpec&) const = default;
};

// What an alert is: it picks the alert's icon and what a screen reader says of it.
enum class AlertStyle { Warning, Information, Question };

// A modal alert. Buttons are added in order and shown in that order on every desktop; the
// first is the default (Return), the second answers Escape.
struct AlertSpec {
    std::string messageText;
    std::string informativeText;
    std::optional<std::string> windowTitle;
    std::vector<std::string> buttons;
    std::optional<TextFieldSpec> textField;
    AlertStyle style = AlertStyle::Warning;
    bool operator==(const AlertSpec&) const = default;
};

enum class AlertResponse { FirstButton, SecondButton, Other };

struct AlertResult {
    AlertResponse response = AlertResponse::Other;
    std::string fieldText; // the text field's content when the alert had one
};

struct OpenPanelSpec {
    std::string title;
    std::string startFolder; // empty: the panel's own default folder
    bool operator==(const OpenPanelSpec&) const = default;
};

struct SavePanelSpec {
    bool canCreateFolders = true;
    std::string initialFileName;
    // Off when the caller writes another path than the one chosen (a name with an
    // extension added) and asks about that path itself.
    bool confirmOverwrite = true;
    std::string startFolder{}; // empty: the panel's own default folder
    bool operator==(const SavePanelSpec&) const = default;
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

// Installs a toolkit for its own lifetime and then puts back the one it replaced, so a
// test's toolkit cannot outlive the test.
class ScopedInstall {
public:
    explicit ScopedInstall(Toolkit& toolkit);
    ~ScopedInstall();
    ScopedInstall(const ScopedInstall&) = delete;
    ScopedInstall& operator=(const ScopedInstall&) = delete;

private:
    Toolkit* previous;
};

} // namespace toolkit
