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
    // The decimal reading of an ID written as four digits, which lsusb's form reads as
    // hexadecimal ("9588" is 0x9588, or 9588): tried when the hexadecimal one finds no camera.
    std::optional<uint16_t> vendorIdIfDecimal, productIdIfDecimal;
    std::optional<std::string> device;     // --device: a video4linux node or a link to one
    std::optional<std::string> serial;     // --serial: the USB serial number
    bool json = false;                     // --json: one JSON document instead of text
    std::optional<std::string> listen;     // serve --listen ADDRESS:PORT
    std::optional<std::string> tokenFile;  // serve --token-file FILE
    std::vector<std::string> allowedHosts; // serve --allow-host NAME, repeatable
    std::optional<std::string> tlsCert;    // serve --tls-cert FILE
    std::optional<std::string> tlsKey;     // serve --tls-key FILE
    std::optional<std::string> speed;      // move --speed S: a continuous move, −1 to 1
    std::optional<std::string> duration;   // move --for SECONDS
    bool help = false;
    bool version = false;
    // Every argument as given, for a program run in the tool's place (serve's helper).
    std::vector<std::string> given;

    // Whether an option picks the camera.
    bool namesCamera() const { return locationId || vendorId || device || serial; }
    // Whether an option only serve takes is given.
    bool servesOption() const {
        return listen || tokenFile || !allowedHosts.empty() || tlsCert || tlsKey;
    }
};

// Nothing, with a message on stderr, when the arguments do not make a command line.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments);

// A whole decimal, octal (0...) or hexadecimal (0x...) number in [0, limit].
std::optional<uint64_t> parseUnsigned(const std::string& text, uint64_t limit);
// A USB vendor or product ID as tools print them: hexadecimal with "0x", or with a letter
// from a to f, or of exactly four digits ("2574", "09c0", as lsusb and sysfs write them);
// otherwise decimal ("38336"). Four decimal digits below 65536 can be either: `decimal`
// receives that reading.
std::optional<uint16_t> parseUsbId(const std::string& text,
                                   std::optional<uint16_t>* decimal = nullptr);
// A whole signed decimal number.
std::optional<int64_t> parseSigned(const std::string& text);

} // namespace cli
