#pragma once

// What the command-line tool was asked to do, read from its arguments.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The exit statuses scripts can rely on.
enum ExitStatus : int {
    kSuccess = 0,
    kNoCamera = 1,      // no camera, or it lacks the control
    kUsage = 2,         // unknown command, control or scene; bad arguments
    kRefused = 3,       // the camera refused a request, or the value did not scan
    kArchive = 4,       // the archive could not be written, or was refused on import
    kNotSaved = 5,      // the scene store could not write the change
    kNoStoreFolder = 1, // scenes, recall: the store folder (scenes: or a centre folder) cannot
                        // be listed; any store command: no absolute HOME
    kNoWindow = 1,      // window, select: no window runs
    kWindowBusy = 6,    // the window shows a dialog, or took the request and did not answer
    kLocked = 7,        // the camera is locked in the window
};

struct CommandLine {
    std::string command; // empty with --help or --version
    std::vector<std::string> arguments;
    std::optional<uint32_t> locationId;
    std::optional<uint16_t> vendorId;
    std::optional<uint16_t> productId;
    bool json = false;                    // --json: one JSON document instead of text
    std::optional<std::string> listen;    // serve --listen ADDRESS:PORT
    std::optional<std::string> tokenFile; // serve --token-file FILE
    bool help = false;
    bool version = false;
};

// Nothing, with a message on stderr, when the arguments do not make a command line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

// A whole decimal, octal (0...) or hexadecimal (0x...) number in [0, limit].
std::optional<uint64_t> parseUnsigned(const std::string& text, uint64_t limit);
// A whole signed decimal number.
std::optional<int64_t> parseSigned(const std::string& text);

} // namespace cli
