#include "cli/CommandLine.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace cli {

const char* const kUsageText =
    "usage: norq-camctl [options] COMMAND [ARGUMENTS]\n"
    "\n"
    "commands:\n"
    "  list                              every UVC camera found\n"
    "  controls                          the controls the camera offers, with their ranges\n"
    "  get NAME                          the current value of a control\n"
    "  set NAME VALUE                    set a control (\"{100,-200}\", \"{pan=0,tilt=0}\",\n"
    "                                    \"0.5\", \"default\", \"minimum\", \"maximum\", ...)\n"
    "  reset NAME                        set a control to its default\n"
    "  position                          pan, tilt (position units) and zoom\n"
    "  move pan|tilt|zoom DELTA          move like a window button, by DELTA\n"
    "  scenes                            every stored scene: centre, classroom, scene,\n"
    "                                    pan, tilt, zoom (tab-separated; a tab, newline,\n"
    "                                    carriage return or backslash in a name is\n"
    "                                    written \\t, \\n, \\r, \\\\)\n"
    "  recall CENTRE CLASSROOM SCENE     drive the camera to a stored scene\n"
    "  export FILE                       the whole scene store as a .prs archive\n"
    "  import FILE                       unpack a .prs archive into the scene store,\n"
    "                                    replacing classrooms of the same name\n"
    "  save CENTRE CLASSROOM SCENE       store the camera's position as a new scene at the\n"
    "                                    end of an existing classroom\n"
    "\n"
    "options (for list, controls, get, set and reset):\n"
    "  --location-id ID                  the camera at this USB location\n"
    "  --vendor-id ID --product-id ID    the first camera with these USB IDs\n"
    "  --json                            for list, controls, get, position and scenes: one\n"
    "                                    JSON document (UTF-8) instead of text\n"
    "  --help, --version\n"
    "\n"
    "Without options the supported camera (2574:09C0) is used. Exit status: 0 success,\n"
    "1 no camera or control (scenes, recall: the store folder cannot be listed),\n"
    "2 usage error (recall, save: no such centre, classroom or scene),\n"
    "3 the camera refused or the value did not scan,\n"
    "4 the archive could not be written, or was refused or damaged on import,\n"
    "5 the scene could not be saved.\n"
    "The backend is chosen with NORQ_USB_BACKEND (auto, libusb, v4l2, simulated).\n";

std::optional<uint64_t> parseUnsigned(const std::string& text, uint64_t limit) {
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ')
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || value > limit)
        return std::nullopt;
    return value;
}

std::optional<int64_t> parseSigned(const std::string& text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign after the skipped plus: "+-5" is no number either.
    if (first != last && *first == '+' && ++first != last && *first == '-')
        return std::nullopt;
    auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        auto idOption = [&](uint64_t limit) -> std::optional<uint64_t> {
            if (i + 1 >= arguments.size()) {
                std::fprintf(stderr, "%s needs a value\n", word.c_str());
                return std::nullopt;
            }
            auto value = parseUnsigned(arguments[++i], limit);
            if (!value)
                std::fprintf(stderr, "%s: not a number: %s\n", word.c_str(), arguments[i].c_str());
            return value;
        };
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--json") {
            line.json = true;
        } else if (word == "--location-id") {
            auto value = idOption(0xFFFFFFFF);
            if (!value)
                return std::nullopt;
            line.locationId = uint32_t(*value);
        } else if (word == "--vendor-id" || word == "--product-id") {
            auto value = idOption(0xFFFF);
            if (!value)
                return std::nullopt;
            (word == "--vendor-id" ? line.vendorId : line.productId) = uint16_t(*value);
        } else if (word.size() > 1 && word[0] == '-' &&
                   (word[1] == '-' || std::isalpha(static_cast<unsigned char>(word[1])))) {
            // "-10" or "-0.5" are values to set, not options.
            std::fprintf(stderr, "unknown option: %s\n", word.c_str());
            return std::nullopt;
        } else if (line.command.empty()) {
            line.command = word;
        } else {
            line.arguments.push_back(word);
        }
    }
    if (line.vendorId.has_value() != line.productId.has_value()) {
        std::fprintf(stderr, "--vendor-id and --product-id go together\n");
        return std::nullopt;
    }
    if (line.locationId && line.vendorId) {
        std::fprintf(stderr, "choose the camera either by location or by IDs\n");
        return std::nullopt;
    }
    if (line.command.empty() && !line.help && !line.version) {
        std::fprintf(stderr, "%s", kUsageText);
        return std::nullopt;
    }
    return line;
}

} // namespace cli
