/*
 * Joins the command tables of the program's areas into one and runs a parsed command line against
 * it. Option checks, the help's command list and error messages read the same rows, so a new row
 * shows up in them without further changes. runCommand looks the command up, refuses options and
 * argument counts that do not fit its row, and after that prepares the scene store if the row asks
 * for it; the row's function does the rest and its result is the exit status.
 */
#include "cli/CommandTable.h"

#include "scenes/Documents.h"
#include "scenes/ImportJournal.h"

#include <cstdio>
#include <vector>

namespace cli {
namespace {

// Width the left column is padded to before the help text.
constexpr size_t kHelpColumn = 36;

// "a, b and c": the names of the rows that accept an option.
std::string namesWhere(bool Command::*accepts) {
    // `accepts` points to a bool member of Command, so one function serves both the camera options
    // and --json. Two names give "a and b", and a single one stands alone.
    std::vector<std::string> names;
    for (const Command& command : allCommands())
        if (command.*accepts)
            names.emplace_back(command.name);
    std::string text;
    for (size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// Writes one row of the help: `left`, then `help` from column 36 on, its further lines indented to
// the same column. `left` "--json" makes 8 characters with the indent and is padded to 36; with 36
// or more characters it gets a single space instead.
void appendColumns(std::string& text, const std::string& left, const std::string& help) {
    std::string line = "  " + left;
    size_t start = 0;
    do {
        const size_t end = help.find('\n', start);
        const std::string part = help.substr(start, end - start);
        // Empty help, as for "--help, --version", adds no padding, so the line has no trailing
        // blanks.
        if (!part.empty())
            line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        text += line + part + '\n';
        line.clear();
        // npos marks the last part; it also makes the length given to substr large enough for the
        // rest of the text.
        start = end == std::string::npos ? end : end + 1;
    } while (start != std::string::npos);
}

} // namespace

std::span<const Command> allCommands() {
    // Built on the first call and kept until the program ends, so the span, and the pointers
    // findCommand hands out, stay valid. The order of the areas is the order in the help.
    static const std::vector<Command> rows = [] {
        std::vector<Command> all;
        for (auto area : {cameraCommands(), sceneCommands(), upkeepCommands(), archiveCommands(),
                          windowCommands(), serveCommands()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return rows;
}

const Command* findCommand(const std::string& name) {
    for (const Command& command : allCommands())
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string usageText() {
    std::string text = "usage: norq-camctl [options] COMMAND [ARGUMENTS]\n\ncommands:\n";
    for (const Command& command : allCommands())
        appendColumns(text,
                      std::string(command.name) + (*command.synopsis ? " " : "") + command.synopsis,
                      command.help);
    text += "\noptions:\n";
    appendColumns(text, "--location-id ID", "the camera at this USB location");
    appendColumns(text, "--vendor-id ID --product-id ID",
                  "the first camera with these USB IDs (hexadecimal\nas lsusb prints them, "
                  "0x..., or decimal)");
    appendColumns(text, "--device PATH",
                  "the camera behind /dev/videoN, /dev/v4l/by-id/...\nor /dev/v4l/by-path/...");
    appendColumns(text, "--serial TEXT",
                  "the camera with this USB serial number\n(each of these for " +
                      namesWhere(&Command::choosesCamera) + ")");
    appendColumns(text, "--json",
                  "one JSON document (UTF-8) instead of text\n(for " + namesWhere(&Command::json) +
                      ")");
    appendColumns(text, "--listen ADDRESS:PORT", "serve: where to listen (127.0.0.1:8470)");
    appendColumns(text, "--token-file FILE",
                  "serve: the bearer token's file (made 0600 when\nabsent); needed to listen "
                  "beyond loopback");
    appendColumns(text, "--help, --version", "");
    text += "\n"
            "Without options the supported camera (2574:09C0) is used. Exit status: 0 success,\n"
            "1 no camera or control (scenes, recall: the store folder cannot be listed;\n"
            "  window, select: no window runs),\n"
            "2 usage error (recall, save, update, rename, reorder: no such centre,\n"
            "  classroom or scene; rename: the new name is taken or not a name),\n"
            "3 the camera refused or the value did not scan,\n"
            "4 the archive could not be written, or was refused or damaged on import,\n"
            "5 the scene (or the change to it) could not be saved,\n"
            "6 the window shows a dialog or did not answer,\n"
            "7 the camera is locked in the window.\n"
            "While the window runs, recall, move, position, save and update go through it.\n"
            "The backend is chosen with NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).\n";
    return text;
}

int usageError(const Command& command, const char* note) {
    std::fprintf(stderr, "usage: %s%s%s%s\n", command.name, *command.synopsis ? " " : "",
                 command.synopsis, note);
    return kUsage;
}

// For command functions, which know their name but not their row. An unknown name yields kUsage
// without a message.
int usageError(const std::string& name, const char* note) {
    const Command* command = findCommand(name);
    return command ? usageError(*command, note) : kUsage;
}

namespace {

// Whoever reads the store next finishes an import a killed process left half-way. Reading one
// classroom lists no other folder, so it leaves the sweep to the whole-store readers.
void finishStoppedImport(StoreAccess access) {
    const QString documents = scenes::documentsFolder();
    if (documents.isEmpty())
        return;
    const auto fault = access == StoreAccess::Whole ? scenes::recoverStore(documents)
                                                    : scenes::finishStoppedImport(documents);
    // A fault is reported but does not stop the command, which still runs on the store as it is.
    if (fault)
        std::fprintf(stderr, "the last import could not be finished: %s\n",
                     fault->toLocal8Bit().constData());
}

} // namespace

int runCommand(const CommandLine& line) {
    const Command* command = findCommand(line.command);
    if (!command) {
        std::fprintf(stderr, "unknown command: %s\ncommands:", line.command.c_str());
        for (const Command& known : allCommands())
            std::fprintf(stderr, " %s", known.name);
        std::fprintf(stderr, "\n");
        return kUsage;
    }
    if (line.json && !command->json) {
        std::fprintf(stderr, "--json is for %s\n", namesWhere(&Command::json).c_str());
        return kUsage;
    }
    if (line.namesCamera() && !command->choosesCamera) {
        std::fprintf(stderr,
                     "--location-id, --vendor-id, --product-id, --device and --serial are for %s\n",
                     namesWhere(&Command::choosesCamera).c_str());
        return kUsage;
    }
    if ((line.listen || line.tokenFile) && std::string(command->name) != "serve") {
        std::fprintf(stderr, "--listen and --token-file are for serve\n");
        return kUsage;
    }
    // A count of 0 gets its own message; a positive count must match exactly. A negative one would
    // pass both tests and leave the count to the command.
    if (command->argumentCount == 0 && !line.arguments.empty()) {
        std::fprintf(stderr, "%s takes no arguments\n", command->name);
        return kUsage;
    }
    if (command->argumentCount > 0 && line.arguments.size() != size_t(command->argumentCount))
        return usageError(*command);
    // Comes after the usage checks, so a mistyped command leaves the store alone. An unfinished
    // import has to be dealt with before run, which may read those files.
    if (command->store != StoreAccess::None) {
        if (const auto missing = scenes::missingDocumentsFolder()) {
            std::fprintf(stderr, "there is no scene store: %s\n",
                         missing->toLocal8Bit().constData());
            return kNoStoreFolder;
        }
        finishStoppedImport(command->store);
    }
    return command->run(line);
}

} // namespace cli
