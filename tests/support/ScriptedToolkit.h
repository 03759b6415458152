#pragma once

// A toolkit for tests: alerts and open panels are answered from queues the test fills,
// everything shown is recorded, and ending the process becomes an exception the test
// catches. A missing or unused answer fails the test instead of blocking or passing.

#include "toolkit/Toolkit.h"

#include <cstddef>
#include <deque>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace toolkit {

// Thrown by the scripted endProcess. Deliberately not a std::exception, so that a
// handler for std::exception in the code under test cannot swallow it.
struct ProcessEnded {
    int status;
};

// gtest's printers, so that failed comparisons of recorded requests read as text.
void PrintTo(const TextFieldSpec& field, std::ostream* out);
void PrintTo(const AlertSpec& alert, std::ostream* out);
void PrintTo(const OpenPanelSpec& panel, std::ostream* out);
void PrintTo(const SavePanelSpec& panel, std::ostream* out);
void PrintTo(AlertResponse response, std::ostream* out);

} // namespace toolkit

namespace testsupport {

// The test's script is wrong: an alert or panel came that nothing was queued for, or an
// answer names a button the alert does not have.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class ScriptedToolkit final : public toolkit::Toolkit {
public:
    ScriptedToolkit() = default;
    // Fails the test when queued answers were left over: an expected alert or panel
    // never came.
    ~ScriptedToolkit() override;
    ScriptedToolkit(const ScriptedToolkit&) = delete;
    ScriptedToolkit& operator=(const ScriptedToolkit&) = delete;

    // Answers the next alert. Without `fieldText`, the text field (if any) keeps its
    // initial text, as when the user confirms without typing.
    void answerAlert(toolkit::AlertResponse response,
                     std::optional<std::string> fieldText = std::nullopt);
    // Answers the next alert with the button of this title.
    void answerAlert(const std::string& button,
                     std::optional<std::string> fieldText = std::nullopt);
    // Answers the next open panel: a path, or nothing for a cancelled panel.
    void answerOpenPanel(std::optional<std::string> path);
    // Closes the oldest save panel still open, running its callback now.
    void closeSavePanel(bool confirmed, const std::string& path = {});

    std::size_t openSavePanels() const { return pendingSaves.size(); }
    const std::vector<toolkit::AlertSpec>& alerts() const { return shownAlerts; }
    const std::vector<toolkit::OpenPanelSpec>& openPanels() const { return shownOpenPanels; }
    const std::vector<toolkit::SavePanelSpec>& savePanels() const { return shownSavePanels; }
    const std::vector<std::string>& openedUrls() const { return urls; }
    // Every status endProcess was called with, in order.
    const std::vector<int>& processEnds() const { return endStatuses; }

    toolkit::AlertResult runAlert(const toolkit::AlertSpec& alert) override;
    std::optional<std::string> runOpenPanel(const toolkit::OpenPanelSpec& panel) override;
    void beginSavePanel(const toolkit::SavePanelSpec& panel,
                        toolkit::SavePanelCallback done) override;
    void openUrl(const std::string& url) override;
    [[noreturn]] void endProcess(int status) override;

private:
    struct AlertAnswer {
        std::variant<toolkit::AlertResponse, std::string> button;
        std::optional<std::string> fieldText;
    };

    std::deque<AlertAnswer> alertAnswers;
    std::deque<std::optional<std::string>> openPanelAnswers;
    std::deque<toolkit::SavePanelCallback> pendingSaves;
    std::vector<toolkit::AlertSpec> shownAlerts;
    std::vector<toolkit::OpenPanelSpec> shownOpenPanels;
    std::vector<toolkit::SavePanelSpec> shownSavePanels;
    std::vector<std::string> urls;
    std::vector<int> endStatuses;
};

} // namespace testsupport
