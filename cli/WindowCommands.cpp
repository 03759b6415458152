/*
 * Passes commands to a running window as JSON requests and turns its answers into exit statuses.
 * Both commands here go through throughWindow, which returns nothing when no answer came; they
 * report that as kNoWindow, while a caller able to work without the window, such as updateScene,
 * can carry on by itself.
 */
#include "cli/WindowCommands.h"

#include "cli/CommandTable.h"
#include "cli/JsonOutput.h"
#include "cli/Messages.h"
#include "cli/RowOutput.h"
#include "remote/ControlChannel.h"
#include "remote/WindowQuery.h"

#include <QJsonArray>
#include <QStringList>

#include <cstdio>

namespace cli {
namespace {

// Several refusals share a status, so a script can't tell a bad request from a name not found, or
// a busy window from one that owns the camera. Camera and NoWindow leave the switch for the
// kNoCamera at the end.
int statusFor(remote::Refusal refusal) {
    switch (refusal) {
    case remote::Refusal::None:
        return kSuccess;
    case remote::Refusal::BadRequest:
    case remote::Refusal::NotFound:
        return kUsage;
    case remote::Refusal::Locked:
        return kLocked;
    case remote::Refusal::Busy:
    case remote::Refusal::WindowOwns:
        return kWindowBusy;
    case remote::Refusal::NotSaved:
        return kNotSaved;
    case remote::Refusal::CameraRefused:
        return kRefused;
    case remote::Refusal::Camera:
    case remote::Refusal::NoWindow:
        break;
    }
    return kNoCamera;
}

int noWindow() {
    complain(Camctl::tr("no window runs"));
    return kNoWindow;
}

} // namespace

// An empty result means no answer, never a refusal: a refusal prints its text to stderr and
// returns its status. printOk runs only on success and may be empty, in which case success prints
// nothing.
std::optional<int> throughWindow(const QJsonObject& request,
                                 const std::function<void(const QJsonObject&)>& printOk) {
    const auto answer = remote::queryWindow(request);
    if (!answer)
        return std::nullopt;
    const remote::Refusal refusal = remote::refusalOf(*answer);
    if (refusal != remote::Refusal::None)
        std::fprintf(stderr, "%s\n", remote::errorOf(*answer).toUtf8().constData());
    else if (printOk)
        printOk(*answer);
    return statusFor(refusal);
}

int showWindow(const CommandLine& line) {
    const auto status = throughWindow({{"request", "window"}}, [&](const QJsonObject& answer) {
        QJsonObject shown = answer;
        // The "ok" field belongs to the exchange with the window, not to the selection, so it is
        // left out of the JSON shown.
        shown.remove(QStringLiteral("ok"));
        if (line.json) {
            printJson(shown);
            return;
        }
        // The selection, then the classroom's scene names one a line, as a script reads them.
        const QStringList fields{escapedField(shown.value("centre").toString()),
                                 escapedField(shown.value("classroom").toString()),
                                 escapedField(shown.value("scene").toString()),
                                 shown.value("locked").toBool() ? "locked" : "unlocked"};
        // A missing value reads as an empty string, so the line keeps its four columns: with no
        // scene selected, the third is empty between two tabs.
        std::printf("%s\n", fields.join('\t').toUtf8().constData());
        for (const QJsonValue& name : shown.value("scenes").toArray())
            std::printf("%s\n", escapedField(name.toString()).toUtf8().constData());
    });
    return status ? *status : noWindow();
}

int selectInWindow(const CommandLine& line) {
    // The table row sets no fixed count, so it is checked here before the arguments are indexed.
    if (line.arguments.size() != 2 && line.arguments.size() != 3)
        return usageError("select");
    QJsonObject request{{"request", "select"},
                        {"centre", QString::fromStdString(line.arguments[0])},
                        {"classroom", QString::fromStdString(line.arguments[1])}};
    // Without a scene argument the key is left out altogether, not sent as an empty name.
    if (line.arguments.size() == 3)
        request.insert("scene", QString::fromStdString(line.arguments[2]));
    const auto status = throughWindow(request);
    return status ? *status : noWindow();
}

std::span<const Command> windowCommands() {
    static const Command rows[] = {
        {"window", "", 0,
         QT_TRANSLATE_NOOP("Camctl", "the window's selection (centre, classroom, scene,\nlocked or "
                                     "unlocked; tab-separated) "
                                     "and the\nclassroom's scene names, one a line"),
         showWindow, false, true},
        {"select", "CENTRE CLASSROOM [SCENE]", -1,
         QT_TRANSLATE_NOOP("Camctl", "select in the window without moving the camera"),
         selectInWindow},
    };
    return rows;
}

} // namespace cli
