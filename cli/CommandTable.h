#pragma once

// One row per command: its name, what it takes, its line of help, the code that runs it and
// the options it accepts. The usage text and every "only for …" message are built from the
// rows, so adding a command is adding a row beside the code that runs it.

#include "cli/CommandLine.h"

#include <span>
#include <string>

namespace cli {

enum class StoreAccess { None, OneClassroom, Whole };

struct Command {
    const char* name;
    const char* synopsis; // the arguments after the name, "" when it takes none
    int argumentCount;    // exactly this many; -1 when the command checks them itself
    const char* help;     // its lines in the usage text, '\n' between them (marked for the
                          // catalogues: QT_TRANSLATE_NOOP("Camctl", ...))
    int (*run)(const CommandLine& line);
    bool choosesCamera = false; // --location-id, --vendor-id and --product-id pick its camera
    bool json = false;          // --json applies
    // Before it runs, an import stopped half-way is finished, so that it reads one whole
    // store; for a command that reads the whole store, what that import left is removed too.
    StoreAccess store = StoreAccess::None;
};

// Each area's rows, kept beside the code that runs them.
std::span<const Command> cameraCommands();
std::span<const Command> sceneCommands();
std::span<const Command> upkeepCommands();
std::span<const Command> archiveCommands();
std::span<const Command> windowCommands();
std::span<const Command> serveCommands();

// Every row, in the order the usage text lists them.
std::span<const Command> allCommands();
const Command* findCommand(const std::string& name);

std::string usageText();
// "usage: NAME SYNOPSIS" and a note (marked for the catalogues), on stderr; the usage exit
// status.
int usageError(const Command& command, const char* note = "");
int usageError(const std::string& name, const char* note = "");

// Refuses an option or argument the command would ignore (a script must not believe it read
// another camera than the one it did), then runs it.
int runCommand(const CommandLine& line);

} // namespace cli
