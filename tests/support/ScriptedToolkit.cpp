/*
 * Plays the user's part from queues: each alert or open panel is recorded, then takes the oldest
 * answer queued for its kind. Save panels run the other way round, since their callbacks wait in a
 * queue until the test closes them. A mismatch between script and request goes through one helper
 * that both fails the test and throws, and its message reuses the printers defined first. The
 * destructor reports answers left over.
 */
#include "tests/support/ScriptedToolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <sstream>
#include <utility>

namespace toolkit {

void PrintTo(const TextFieldSpec& field, std::ostream* out) {
    *out << "{field \"" << field.initialText << "\" " << field.width << "x" << field.height << "}";
}

void PrintTo(const AlertSpec& alert, std::ostream* out) {
    *out << "{alert \"" << alert.messageText << "\" / \"" << alert.informativeText << "\"";
    if (alert.windowTitle)
        *out << " title \"" << *alert.windowTitle << "\"";
    *out << " buttons [";
    for (std::size_t i = 0; i < alert.buttons.size(); ++i)
        *out << (i ? ", \"" : "\"") << alert.buttons[i] << "\"";
    *out << "]";
    if (alert.textField) {
        *out << " ";
        PrintTo(*alert.textField, out);
    }
    // Any other style prints nothing.
    if (alert.style == AlertStyle::Information)
        *out << " information";
    else if (alert.style == AlertStyle::Question)
        *out << " question";
    *out << "}";
}

void PrintTo(const OpenPanelSpec& panel, std::ostream* out) {
    *out << "{open panel \"" << panel.title << "\" in \"" << panel.startFolder << "\"}";
}

void PrintTo(const SavePanelSpec& panel, std::ostream* out) {
    *out << "{save panel \"" << panel.initialFileName << "\" in \"" << panel.startFolder << "\""
         << (panel.canCreateFolders ? " may create folders" : "")
         << (panel.confirmOverwrite ? "" : " no overwrite question") << "}";
}

void PrintTo(AlertResponse response, std::ostream* out) {
    // Without a default case, compilers can warn when an enumerator is missing here.
    switch (response) {
    case AlertResponse::FirstButton:
        *out << "FirstButton";
        return;
    case AlertResponse::SecondButton:
        *out << "SecondButton";
        return;
    case AlertResponse::Other:
        *out << "Other";
        return;
    }
}

} // namespace toolkit

namespace testsupport {
namespace {

// ADD_FAILURE as well as the exception: the failure stands even if the code under test
// catches and drops the exception.
[[noreturn]] void fail(const std::string& what) {
    ADD_FAILURE() << what;
    throw ScriptError(what);
}

std::string describe(const toolkit::AlertSpec& alert) {
    std::ostringstream text;
    toolkit::PrintTo(alert, &text);
    return text.str();
}

// Turns a title into its position: with buttons "Save", "Discard" and "Cancel", the answer
// "Cancel" is at index 2 and gives Other. If two buttons share a title, the first one counts.
toolkit::AlertResponse responseFor(const toolkit::AlertSpec& alert, const std::string& button) {
    auto found = std::find(alert.buttons.begin(), alert.buttons.end(), button);
    if (found == alert.buttons.end())
        fail("scripted answer \"" + button + "\" is not a button of " + describe(alert));
    switch (found - alert.buttons.begin()) {
    case 0:
        return toolkit::AlertResponse::FirstButton;
    case 1:
        return toolkit::AlertResponse::SecondButton;
    default:
        return toolkit::AlertResponse::Other;
    }
}

} // namespace

ScriptedToolkit::~ScriptedToolkit() {
    // Reports without throwing, because an exception leaving a destructor would end the program.
    // Save panels still open are not counted.
    if (!alertAnswers.empty() || !openPanelAnswers.empty())
        ADD_FAILURE() << "scripted answers never used: " << alertAnswers.size() << " alert(s), "
                      << openPanelAnswers.size() << " open panel(s)";
}

void ScriptedToolkit::answerAlert(toolkit::AlertResponse response,
                                  std::optional<std::string> fieldText) {
    alertAnswers.push_back({response, std::move(fieldText)});
}

void ScriptedToolkit::answerAlert(const std::string& button, std::optional<std::string> fieldText) {
    alertAnswers.push_back({button, std::move(fieldText)});
}

void ScriptedToolkit::answerOpenPanel(std::optional<std::string> path) {
    openPanelAnswers.push_back(std::move(path));
}

void ScriptedToolkit::closeSavePanel(bool confirmed, const std::string& path) {
    if (pendingSaves.empty())
        fail("closeSavePanel: no save panel is open");
    // Taken off the queue before it runs, so a callback that opens or closes another save panel
    // finds the queue already up to date.
    auto done = std::move(pendingSaves.front());
    pendingSaves.pop_front();
    done(confirmed, path);
}

toolkit::AlertResult ScriptedToolkit::runAlert(const toolkit::AlertSpec& alert) {
    // Recorded before the answer is looked up, so even an alert nobody expected shows in alerts().
    shownAlerts.push_back(alert);
    if (alertAnswers.empty())
        fail("no scripted answer for " + describe(alert));
    // The answer is used up even if one of the checks below then rejects it.
    AlertAnswer answer = std::move(alertAnswers.front());
    alertAnswers.pop_front();

    toolkit::AlertResult result;
    // A title is checked against this alert's buttons; a response given directly is passed on as
    // it is.
    if (auto* title = std::get_if<std::string>(&answer.button))
        result.response = responseFor(alert, *title);
    else
        result.response = std::get<toolkit::AlertResponse>(answer.button);
    // Typed text for an alert without a field is a script error, so it cannot go unnoticed.
    if (answer.fieldText && !alert.textField)
        fail("scripted field text \"" + *answer.fieldText +
             "\" for an alert without a field: " + describe(alert));
    // An empty scripted text counts as typed and replaces the initial text; the initial text is
    // kept when none was scripted.
    if (alert.textField)
        result.fieldText = answer.fieldText.value_or(alert.textField->initialText);
    return result;
}

std::optional<std::string> ScriptedToolkit::runOpenPanel(const toolkit::OpenPanelSpec& panel) {
    shownOpenPanels.push_back(panel);
    if (openPanelAnswers.empty()) {
        std::ostringstream text;
        toolkit::PrintTo(panel, &text);
        fail("no scripted answer for " + text.str());
    }
    auto answer = std::move(openPanelAnswers.front());
    openPanelAnswers.pop_front();
    // An empty optional means a cancelled panel, which differs from an empty queue, handled above
    // as a failure.
    return answer;
}

void ScriptedToolkit::beginSavePanel(const toolkit::SavePanelSpec& panel,
                                     toolkit::SavePanelCallback done) {
    shownSavePanels.push_back(panel);
    // Returns at once, as the panel does not block; the callback runs from closeSavePanel.
    pendingSaves.push_back(std::move(done));
}

void ScriptedToolkit::openUrl(const std::string& url) {
    urls.push_back(url);
}

void ScriptedToolkit::endProcess(int status) {
    // Stored before the throw, so the status stays on record even if a catch-all handler swallows
    // the exception.
    endStatuses.push_back(status);
    throw toolkit::ProcessEnded{status};
}

} // namespace testsupport
