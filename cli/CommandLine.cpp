/*
 * Reads the program's words from left to right into one CommandLine. The number parsers accept a
 * text only when the whole of it is a number, and answer nothing, without a message, when it is
 * not; parseCommandLine words the complaint and gives up at the first word it cannot use. Rules
 * that involve several options wait until the last word is read, because options may come in any
 * order. Whether an option suits the command is left to runCommand.
 */
#include "cli/CommandLine.h"

#include "cli/Messages.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace cli {

std::optional<uint64_t> parseUnsigned(const std::string& text, uint64_t limit) {
    // strtoull would accept a sign and wrap "-1" round to the largest value, so signs are refused
    // before it runs. Empty text must go here too: strtoull gives 0 for it, with nothing left over
    // to betray it.
    if (text.empty() || text[0] == '-' || text[0] == '+' || text[0] == ' ')
        return std::nullopt;
    // Overflow shows only in errno, which strtoull never clears: an error left from earlier would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    // Base 0 lets the prefix choose: "10" is 10, "0x10" is 16 and "010" is 8. "08" stops at the 8
    // and is refused below.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (errno != 0 || *end != '\0' || value > limit)
        return std::nullopt;
    return value;
}

std::optional<uint16_t> parseUsbId(const std::string& text, std::optional<uint16_t>* decimal) {
    std::string_view digits = text;
    // OR with 0x20 folds "X" to "x". A bare "0x" does not count as prefixed; its x then selects
    // base 16 and stops the parse, so it is refused.
    const bool prefixed = digits.size() > 2 && digits[0] == '0' && (digits[1] | 0x20) == 'x';
    if (prefixed)
        digits.remove_prefix(2);
    // Any letter selects hexadecimal, not just a to f: "09g0" is then refused at the g.
    const bool hasLetter = std::any_of(digits.begin(), digits.end(),
                                       [](char c) { return std::isalpha((unsigned char)c); });
    const int base = prefixed || hasLetter || digits.size() == 4 ? 16 : 10;
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    auto [at, error] = std::from_chars(digits.data(), end, value, base);
    if (digits.empty() || error != std::errc() || at != end || value > 0xFFFF)
        return std::nullopt;
    // "2574" gives 0x2574 (9588) as the result and 2574 as the other reading. "0009" is 9 both
    // ways, so `decimal` stays untouched.
    if (decimal && base == 16 && !prefixed && !hasLetter) {
        unsigned asDecimal = 0;
        std::from_chars(digits.data(), end, asDecimal);
        if (asDecimal <= 0xFFFF && asDecimal != value)
            *decimal = uint16_t(asDecimal);
    }
    return uint16_t(value);
}

std::optional<int64_t> parseSigned(const std::string& text) {
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes a minus sign after the skipped plus: "+-5" is no number either.
    if (first != last && *first == '+' && ++first != last && *first == '-')
        return std::nullopt;
    auto [end, error] = std::from_chars(first, last, value);
    // A lone "+" arrives here with nothing after the skipped sign. Overflow of int64_t comes back
    // in `error`.
    if (first == last || error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    line.given = arguments;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Advances the loop's own `i` onto the value, so the next round starts after it. `word`
        // still refers to the option, which lets the message name both.
        auto idOption = [&](uint64_t limit) -> std::optional<uint64_t> {
            if (i + 1 >= arguments.size()) {
                complain(Camctl::tr("%1 needs a value"), {word});
                return std::nullopt;
            }
            auto value = parseUnsigned(arguments[++i], limit);
            if (!value)
                complain(Camctl::tr("%1: not a number: %2"), {word, arguments[i]});
            return value;
        };
        if (word == "--help" || word == "-h") {
            line.help = true;
        } else if (word == "--version") {
            line.version = true;
        } else if (word == "--json") {
            line.json = true;
        } else if (word == "--listen" || word == "--token-file" || word == "--tls-cert" ||
                   word == "--tls-key" || word == "--allow-host") {
            if (i + 1 >= arguments.size()) {
                complain(Camctl::tr("%1 needs a value"), {word});
                return std::nullopt;
            }
            const std::string& value = arguments[++i];
            if (word == "--allow-host")
                line.allowedHosts.push_back(value);
            else
                (word == "--listen"       ? line.listen
                 : word == "--token-file" ? line.tokenFile
                 : word == "--tls-cert"   ? line.tlsCert
                                          : line.tlsKey) = value;
        } else if (word == "--speed" || word == "--for") {
            // The next word is taken whatever it looks like, so "--speed -0.5" works. It stays
            // text here; moveContinuously parses it and checks its range.
            if (i + 1 >= arguments.size()) {
                complain(Camctl::tr("%1 needs a value"), {word});
                return std::nullopt;
            }
            (word == "--speed" ? line.speed : line.duration) = arguments[++i];
        } else if (word == "--location-id") {
            auto value = idOption(0xFFFFFFFF);
            if (!value)
                return std::nullopt;
            line.locationId = uint32_t(*value);
        } else if (word == "--vendor-id" || word == "--product-id") {
            if (i + 1 >= arguments.size()) {
                complain(Camctl::tr("%1 needs a value"), {word});
                return std::nullopt;
            }
            const bool vendor = word == "--vendor-id";
            auto value = parseUsbId(arguments[++i],
                                    vendor ? &line.vendorIdIfDecimal : &line.productIdIfDecimal);
            if (!value) {
                complain(Camctl::tr("%1: not a USB ID: %2"), {word, arguments[i]});
                return std::nullopt;
            }
            (vendor ? line.vendorId : line.productId) = *value;
        } else if (word == "--device" || word == "--serial") {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                complain(Camctl::tr("%1 needs a value"), {word});
                return std::nullopt;
            }
            (word == "--device" ? line.device : line.serial) = arguments[++i];
        } else if (word.size() > 1 && word[0] == '-' &&
                   (word[1] == '-' || std::isalpha(static_cast<unsigned char>(word[1])))) {
            // "-10" or "-0.5" are values to set, not options.
            complain(Camctl::tr("unknown option: %1"), {word});
            return std::nullopt;
        } else if (line.command.empty()) {
            line.command = word;
        } else {
            line.arguments.push_back(word);
        }
    }
    if (line.vendorId.has_value() != line.productId.has_value()) {
        complain(Camctl::tr("--vendor-id and --product-id go together"));
        return std::nullopt;
    }
    // The pair counts once, through vendorId alone, which is enough because the check above made
    // sure both are there. "--device" with "--serial" makes 2 and is refused.
    if (int(line.locationId.has_value()) + int(line.vendorId.has_value()) +
            int(line.device.has_value()) + int(line.serial.has_value()) >
        1) {
        complain(Camctl::tr("choose the camera one way: by location, IDs, device or serial"));
        return std::nullopt;
    }
    return line;
}

} // namespace cli
