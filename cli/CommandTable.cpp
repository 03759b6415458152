/*
 * Joins the command rows of all areas into one table and answers from it: the lookup, the usage
 * text, the lists of names in messages, and the run itself. runCommand finds the row, holds the
 * command line against what the row accepts, prepares the scene store if the row asks for it, and
 * only then calls the row's function. Its refusals over options and arguments come before the
 * store is touched, so a mistyped command changes nothing on disk.
 */
#include "cli/CommandTable.h"

#include "cli/Messages.h"
#include "scenes/Documents.h"
#include "scenes/ImportJournal.h"

#include <vector>

namespace cli {
namespace {

// Characters before the help text on each usage line, the two of indentation included.
constexpr size_t kHelpColumn = 36;

// "a, b and c": the names of the rows that accept an option.
std::string namesWhere(bool Command::*accepts) {
    std::vector<std::string> names;
    for (const Command& command : allCommands())
        if (command.*accepts)
            names.emplace_back(command.name);
    if (names.empty())
        return {};
    std::string first = names.front();
    // Stops before the last name, which is joined with the translated "and": from a, b and c the
    // loop makes "a, b", and the last step "a, b and c". A single name is returned as it is.
    for (size_t i = 1; i + 1 < names.size(); ++i)
        first += ", " + names[i];
    return names.size() == 1 ? first : filled(Camctl::tr("%1 and %2"), {first, names.back()});
}

// Writes `left` once and the help beside it, one output line for each '\n'-separated part. The
// loop tests at its end, so an empty help still prints `left`, without trailing blanks.
void appendColumns(std::string& text, const std::string& left, const std::string& help) {
    std::string line = "  " + left;
    size_t start = 0;
    do {
        const size_t end = help.find('\n', start);
        const std::string part = help.substr(start, end - start);
        if (!part.empty())
            line.resize(std::max(line.size() + 1, kHelpColumn), ' ');
        text += line + part + '\n';
        line.clear();
        // npos is kept as it is, since adding 1 would wrap to 0 and start the help over again.
        start = end == std::string::npos ? end : end + 1;
    } while (start != std::string::npos);
}

} // namespace

std::span<const Command> allCommands() {
    // Built on the first call and never changed afterwards, so the span and the pointers
    // findCommand hands out stay valid while the program runs. The order of the areas here is the
    // order in the usage text.
    static const std::vector<Command> rows = [] {
        std::vector<Command> all;
        for (auto area : {cameraCommands(), sceneCommands(), upkeepCommands(), archiveCommands(),
                          windowCommands(), serveCommands()})
            all.insert(all.end(), area.begin(), area.end());
        return all;
    }();
    return rows;
}

// Null for an unknown name, which includes the empty one left when no command was given.
const Command* findCommand(const std::string& name) {
    for (const Command& command : allCommands())
        if (name == command.name)
            return &command;
    return nullptr;
}

std::string usageText() {
    std::string text =
        filled(Camctl::tr("usage: %1"), {"norq-camctl [options] COMMAND [ARGUMENTS]"}) + "\n\n" +
        filled(Camctl::tr("commands:")) + "\n";
    // The rows hold the help untranslated, only marked for the catalogues, so it is translated
    // here, each time the text is built.
    for (const Command& command : allCommands())
        appendColumns(text,
                      std::string(command.name) + (*command.synopsis ? " " : "") + command.synopsis,
                      filled(QCoreApplication::translate("Camctl", command.help)));
    text += "\n" + filled(Camctl::tr("options:")) + "\n";
    appendColumns(text, "--location-id ID", filled(Camctl::tr("the camera at this USB location")));
    appendColumns(text, "--vendor-id ID --product-id ID",
                  filled(Camctl::tr("the first camera with these USB IDs (hexadecimal\nas lsusb "
                                    "prints them, 0x..., or decimal)")));
    appendColumns(text, "--device PATH",
                  filled(Camctl::tr("the camera behind /dev/videoN, /dev/v4l/by-id/...\nor "
                                    "/dev/v4l/by-path/...")));
    appendColumns(text, "--serial TEXT",
                  filled(Camctl::tr("the camera with this USB serial number\n(each of these for "
                                    "%1)"),
                         {namesWhere(&Command::choosesCamera)}));
    appendColumns(text, "--json",
                  filled(Camctl::tr("one JSON document (UTF-8) instead of text\n(for %1)"),
                         {namesWhere(&Command::json)}));
    appendColumns(text, "--listen ADDRESS:PORT",
                  filled(Camctl::tr("serve: where to listen (127.0.0.1:8470)")));
    appendColumns(text, "--token-file FILE",
                  filled(Camctl::tr("serve: the bearer token's file (made 0600 when\nabsent); "
                                    "needed to listen beyond loopback")));
    appendColumns(text, "--allow-host NAME",
                  filled(Camctl::tr("serve: a name panels reach this computer by\n(repeatable; "
                                    "the listen address and localhost\nalways work)")));
    appendColumns(text, "--tls-cert FILE, --tls-key FILE",
                  filled(Camctl::tr("serve: HTTPS with this certificate (PEM) and\nits key")));
    appendColumns(text, "--help, --version", "");
    text += "\n" +
            filled(Camctl::tr(
                "Without options the supported camera (2574:09C0) is used. Exit status: 0 "
                "success,\n"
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
                "The backend is chosen with NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).\n"));
    return text;
}

int usageError(const Command& command, const char* note) {
    const std::string synopsis =
        std::string(command.name) + (*command.synopsis ? " " : "") + command.synopsis;
    // The note is appended directly to the synopsis, so it has to bring its own leading space, as
    // the one in moveContinuously does.
    complain(Camctl::tr("usage: %1"),
             {synopsis + (*note ? filled(QCoreApplication::translate("Camctl", note)) : "")});
    return kUsage;
}

// An unknown name gives the usage status without a message.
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
    // The `scenes::` function is a different one from this wrapper of the same name.
    const auto fault = access == StoreAccess::Whole ? scenes::recoverStore(documents)
                                                    : scenes::finishStoppedImport(documents);
    // A fault is reported but does not stop the command: runCommand goes on to run it.
    if (fault)
        complain(Camctl::tr("the last import could not be finished: %1"), {reasonText(*fault)});
}

} // namespace

int runCommand(const CommandLine& line) {
    const Command* command = findCommand(line.command);
    if (!command) {
        std::string names;
        for (const Command& known : allCommands())
            names += std::string(" ") + known.name;
        complain(Camctl::tr("unknown command: %1"), {line.command});
        complain(Camctl::tr("commands:") + QString::fromUtf8(names));
        return kUsage;
    }
    if (line.json && !command->json) {
        complain(Camctl::tr("--json is for %1"), {namesWhere(&Command::json)});
        return kUsage;
    }
    if (line.namesCamera() && !command->choosesCamera) {
        complain(Camctl::tr("--location-id, --vendor-id, --product-id, --device and --serial are "
                            "for %1"),
                 {namesWhere(&Command::choosesCamera)});
        return kUsage;
    }
    // Compared as std::string because `name` is a plain char pointer, and == would compare
    // addresses.
    if (line.servesOption() && std::string(command->name) != "serve") {
        complain(Camctl::tr("--listen, --token-file, --allow-host, --tls-cert and --tls-key are "
                            "for serve"));
        return kUsage;
    }
    if ((line.speed || line.duration) && std::string(command->name) != "move") {
        complain(Camctl::tr("--speed and --for are for move"));
        return kUsage;
    }
    if (command->argumentCount == 0 && !line.arguments.empty()) {
        complain(Camctl::tr("%1 takes no arguments"), {command->name});
        return kUsage;
    }
    // A count of -1 passes both this check and the one above, leaving the arguments to the
    // command. The cast is reached only with a positive count.
    if (command->argumentCount > 0 && line.arguments.size() != size_t(command->argumentCount))
        return usageError(*command);
    // The folder is checked first, because finishStoppedImport returns silently without one, and
    // the command would then run with no store.
    if (command->store != StoreAccess::None) {
        if (const auto missing = scenes::missingDocumentsFolder()) {
            complain(Camctl::tr("there is no scene store: %1"), {reasonText(*missing)});
            return kNoStoreFolder;
        }
        finishStoppedImport(command->store);
    }
    return command->run(line);
}

} // namespace cli
