// Value texts to data blocks and back: the scanner and the printer of UVCType.

#include "camera/UVCType.h"

#include "camera/UVCText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <type_traits>

namespace {

#if defined(__GNUC__)
// Has the compiler check each call's arguments against its format, which is the third parameter,
// with the values starting at the fourth.
__attribute__((format(printf, 3, 4)))
#endif
void say(int flags, int kind, const char* format, ...) {
    if (!(flags & kind))
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

// Fields sit at any offset, so they are copied rather than dereferenced.
template <typename T> T load(const void* at) {
    T value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

// The counterpart of load for writing at any offset. T sets how many bytes are written, so callers
// name it explicitly where the argument could deduce a wider type and spill into the next field.
template <typename T> void store(void* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

// Rounds to a multiple of `step` as the C remainder leads: the nearest one for positive
// numbers (halves up), the next one toward zero for negative ones. Where rounding up would
// leave the range of T, the number goes down to the lower multiple instead of wrapping.
template <typename T, typename Step> T roundToStepOf(T number, Step step) {
    using Wide = std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>;
    const Wide s = Wide(step);
    // Steps of 0 and 1 change nothing, and leaving here also keeps a zero divisor out of the
    // remainder below. A negative step counts as none.
    if (step < 2)
        return number;
    const Wide n = Wide(number);
    // With step 10, 14 leaves 4 and goes down to 10, while 15 leaves 5 and goes up to 20. The
    // remainder takes the sign of the number, so -17 leaves -7, which is below half the step, and
    // becomes -10.
    const Wide r = n % s;
    if (r == 0)
        return number;
    if (r < s / 2)
        return T(n - r);
    const Wide up = s - r;
    // Compared by subtraction, since n + up could itself overflow at 64 bits. For an 8-bit
    // unsigned 255 and step 10, up is 5 and 255 exceeds 250, so the result is 250.
    if (n > Wide(std::numeric_limits<T>::max()) - up)
        return T(n - r);
    return T(n + up);
}

// `Field` is the stored component, `Reading` the width the number is read at.
template <typename Field, typename Reading>
void storeInteger(long long parsed, void* destination, const void* minimum, const void* maximum,
                  const void* stepSize) {
    Reading number = Reading(parsed);
    if (minimum && number < load<Field>(minimum))
        number = load<Field>(minimum);
    else if (maximum && number > load<Field>(maximum))
        number = load<Field>(maximum);
    if (stepSize)
        number = roundToStepOf(number, load<Field>(stepSize));
    // A signed field of up to 32 bits is read at a wider type, so rounding can pass the field's
    // own top: 127 with step 10 becomes 130 as int16_t and is brought back to 127 here. An
    // unsigned field is read at its own width, where roundToStepOf already stops at the top.
    if constexpr (std::is_signed_v<Field>) {
        if (number < std::numeric_limits<Field>::min())
            number = std::numeric_limits<Field>::min();
        else if (number > std::numeric_limits<Field>::max())
            number = std::numeric_limits<Field>::max();
    }
    store<Field>(destination, Field(number));
}

// Float to integer without the undefined behaviour of an out-of-range conversion.
template <typename Field> Field saturating(float value) {
    constexpr Field lowest = std::numeric_limits<Field>::lowest();
    // Written as a negation so that NaN, which fails any ordered comparison, ends up at the lowest
    // value as well.
    if (!(value > float(lowest)))
        return lowest;
    // The bound is two to the power of the digit count, one more than the largest value and exact
    // as a float: 256 for uint8_t. Comparing with the maximum itself would not do for 32 and 64
    // bits, where it rounds up to that power when converted.
    if (value >= std::ldexp(1.0f, std::numeric_limits<Field>::digits))
        return std::numeric_limits<Field>::max();
    return Field(value);
}

// Maps a fraction of the control's range to a field value, so both limits must be given;
// UVCTypeComponentTypeScanf checks that first. With limits 0 and 255, 0.5 gives 127.5, which
// rounds to 128, and a step of 10 then makes it 130.
template <typename Field>
void storeFraction(float fraction, void* destination, const void* minimum, const void* maximum,
                   const void* stepSize) {
    const float low = float(load<Field>(minimum)), high = float(load<Field>(maximum));
    Field number = saturating<Field>(std::round(fraction * (high - low) + low));
    if (stepSize)
        number = roundToStepOf(number, load<Field>(stepSize));
    store<Field>(destination, number);
}

bool storeInteger(UVCTypeComponentType type, long long parsed, void* destination,
                  const void* minimum, const void* maximum, const void* stepSize) {
    switch (type) {
    case kUVCTypeComponentTypeBoolean:
        // A boolean ignores limits and step. The low byte of the number decides, so 2 and -1 are
        // both stored as 1.
        store<uint8_t>(destination, uint8_t(parsed) != 0 ? 1 : 0);
        return true;
    case kUVCTypeComponentTypeSInt8:
        storeInteger<int8_t, int16_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt8:
        storeInteger<uint8_t, uint8_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt16:
        storeInteger<int16_t, int32_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt16:
        storeInteger<uint16_t, uint16_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt32:
        storeInteger<int32_t, int64_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt32:
        storeInteger<uint32_t, uint32_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt64:
        storeInteger<int64_t, int64_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt64:
        storeInteger<uint64_t, uint64_t>(parsed, destination, minimum, maximum, stepSize);
        return true;
    default:
        return false;
    }
}

bool storeFraction(UVCTypeComponentType type, float fraction, void* destination,
                   const void* minimum, const void* maximum, const void* stepSize) {
    switch (type) {
    case kUVCTypeComponentTypeBoolean:
    case kUVCTypeComponentTypeUInt8:
        storeFraction<uint8_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt8:
        storeFraction<int8_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt16:
        storeFraction<int16_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt16:
        storeFraction<uint16_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt32:
        storeFraction<int32_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt32:
        storeFraction<uint32_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeSInt64:
        storeFraction<int64_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    case kUVCTypeComponentTypeUInt64:
        storeFraction<uint64_t>(fraction, destination, minimum, maximum, stepSize);
        return true;
    default:
        return false;
    }
}

// %g in the C locale: the application's locale may write its decimal point as ",".
bool scanFloat(const char* text, float* value, size_t* consumed) {
    // Created on the first call and kept from then on. If it cannot be created, strtof reads the
    // text in the current locale instead.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char* end = nullptr;
    const int savedErrno = errno;
    *value = cLocale ? strtof_l(text, &end, cLocale) : std::strtof(text, &end);
    errno = savedErrno;
    if (end == text)
        return false;
    *consumed = size_t(end - text);
    return true;
}

// The form of a number decides its meaning: an integer is the field's value itself, while a
// floating-point text is a fraction of the control's range. So 1 asks for the value one, whereas
// 1.0 asks for the maximum.
enum class NumberKind { Integer, FloatingPoint, Malformed };

// Digits, signs and points from the first non-blank character: a second sign or point is
// malformed, an exponent letter or a point followed by a digit makes a floating-point text.
NumberKind classify(const char* text) {
    const char* at = text;
    while (uvcIsSpace(*at))
        ++at;
    bool sign = false, point = false, digitAfterPoint = false;
    for (;; ++at) {
        const char c = *at;
        if (uvcIsDigit(c)) {
            // A point counts once a digit follows it: 0.5 is floating-point, while 5. stays an
            // integer, whose scan then stops before the point.
            digitAfterPoint = digitAfterPoint || point;
        } else if (c == '+' || c == '-') {
            if (sign)
                return NumberKind::Malformed;
            sign = true;
        } else if (c == '.') {
            if (point)
                return NumberKind::Malformed;
            point = true;
        } else if (c == 'e' || c == 'E') {
            // Deciding at once keeps the exponent's sign from being taken as a second one, so
            // -1e-3 is floating-point, not malformed.
            return NumberKind::FloatingPoint;
        } else {
            // The first other character ends the number, so the comma or brace after a field hides
            // the fields behind it. The x of 0x1e also stops here, before its e, which leaves
            // hexadecimal text an integer.
            break;
        }
    }
    return point && digitAfterPoint ? NumberKind::FloatingPoint : NumberKind::Integer;
}

struct Keyword {
    const char* word;
    const char* requested;
    const char* missing;
};

} // namespace

// Tries the keywords first, then the boolean words, then a number. On failure neither destination
// nor consumed is written, so a caller may use the count only after true; consumed may also be
// null.
bool UVCTypeComponentTypeScanf(const char* text, UVCTypeComponentType type, void* destination,
                               int flags, const void* minimum, const void* maximum,
                               const void* stepSize, const void* defaultValue, size_t* consumed) {
    if (!text || !destination)
        return false;
    size_t used = 0;
    const struct {
        Keyword keyword;
        const void* block;
    } keywords[] = {
        {{"default", "INFO: Default value requested\n",
          "WARNING: Default value requested, none provided by control\n"},
         defaultValue},
        {{"minimum", "INFO: Minimum value requested\n",
          "WARNING: Minimum value requested, none provided by control\n"},
         minimum},
        {{"maximum", "INFO: Maximum value requested\n",
          "WARNING: Maximum value requested, none provided by control\n"},
         maximum},
    };
    for (const auto& [keyword, block] : keywords) {
        if (!uvcHasPrefixIgnoringCase(text, keyword.word))
            continue;
        say(flags, kUVCPrintInfo, "%s", keyword.requested);
        if (!block) {
            say(flags, kUVCPrintWarnings, "%s", keyword.missing);
            return false;
        }
        std::memcpy(destination, block, UVCTypeComponentByteSize(type));
        // All three words have seven letters; a keyword of another length would need its own count
        // here.
        used = 7;
        if (consumed)
            *consumed = used;
        return true;
    }

    if (type == kUVCTypeComponentTypeBoolean) {
        static constexpr const char* trueWords[] = {"y", "yes", "true", "t", "1"};
        static constexpr const char* falseWords[] = {"n", "no", "false", "f", "0"};
        for (int value = 1; value >= 0; --value)
            for (const char* word : value ? trueWords : falseWords)
                if (uvcHasPrefixIgnoringCase(text, word)) {
                    store<uint8_t>(destination, uint8_t(value));
                    if (consumed)
                        *consumed = std::strlen(word);
                    return true;
                }
        // The scan goes on after this warning, so a boolean may still be given as another number:
        // 2 matches none of the words but is stored as 1 below.
        say(flags, kUVCPrintWarnings, "WARNING: Invalid boolean value at '%s'\n", text);
    }

    switch (classify(text)) {
    case NumberKind::Malformed:
        return false;
    case NumberKind::Integer: {
        say(flags, kUVCPrintInfo, "INFO: Defaulting to integer value at '%s'\n", text);
        // The invalid component type has size 0 and nowhere to store a number. Past this test the
        // type is one storeInteger knows, which is why its result is not looked at.
        if (UVCTypeComponentByteSize(type) == 0)
            return false;
        char* end = nullptr;
        const int savedErrno = errno;
        // Base 0 lets the prefix choose: 0x10 is 16 and 010 is 8. A number beyond the range of
        // long long comes back as its nearest limit, and errno is put back because success is
        // judged by the end pointer alone.
        const long long parsed = std::strtoll(text, &end, 0);
        errno = savedErrno;
        if (end == text) {
            say(flags, kUVCPrintWarnings, "WARNING: Unable to scan integer value at '%s'\n", text);
            return false;
        }
        storeInteger(type, parsed, destination, minimum, maximum, stepSize);
        used = size_t(end - text);
        break;
    }
    case NumberKind::FloatingPoint: {
        say(flags, kUVCPrintInfo, "INFO: Floating-point value detected at '%s'\n", text);
        if (UVCTypeComponentByteSize(type) == 0)
            return false;
        // A fraction means nothing without both ends of the range, and storeFraction loads from
        // both pointers without testing them.
        if (!minimum || !maximum) {
            say(flags, kUVCPrintWarnings,
                "WARNING: No value range provided by control, floating-point input not "
                "available\n");
            return false;
        }
        float fraction = 0;
        if (!scanFloat(text, &fraction, &used)) {
            say(flags, kUVCPrintWarnings, "WARNING: Unable to scan floating-point value at '%s'\n",
                text);
            return false;
        }
        // Fractions outside 0 to 1 go to the nearer end, so 2.5 acts as 1.0 and -0.5 as 0.0. The
        // negated test sends NaN to 0 too.
        if (!(fraction >= 0.0f))
            fraction = 0.0f;
        else if (fraction > 1.0f)
            fraction = 1.0f;
        storeFraction(type, fraction, destination, minimum, maximum, stepSize);
        break;
    }
    }
    if (consumed)
        *consumed = used;
    return true;
}

// Without a brace the text is a keyword for the whole value or, for a one-field type, a single
// component. With a brace, fields are written one after another straight into the buffer, so after
// a false result it may hold some of the new values.
bool UVCType::scanCString(const char* text, void* buffer, int flags, const void* minimum,
                          const void* maximum, const void* stepSize,
                          const void* defaultValue) const {
    if (!text || !buffer)
        return false;
    auto* destination = static_cast<uint8_t*>(buffer);
    bool result = false;
    const char* start = text;
    while (uvcIsSpace(*start))
        ++start;

    if (*start != '{') {
        const struct {
            Keyword keyword;
            const void* block;
        } keywords[] = {
            {{"default", "INFO: Copying default value provided by this control\n",
              "WARNING: No default value provided by this control\n"},
             defaultValue},
            {{"minimum", "INFO: Copying minimum value provided by this control\n",
              "WARNING: No minimum value provided by this control\n"},
             minimum},
            {{"maximum", "INFO: Copying maximum value provided by this control\n",
              "WARNING: No maximum value provided by this control\n"},
             maximum},
        };
        for (const auto& [keyword, block] : keywords) {
            if (!uvcHasPrefixIgnoringCase(start, keyword.word))
                continue;
            if (block) {
                say(flags, kUVCPrintInfo, "%s", keyword.requested);
                std::memcpy(destination, block, byteSize());
                result = true;
            } else {
                say(flags, kUVCPrintWarnings, "%s", keyword.missing);
            }
        }
        // With one field the component scanner decides the result; it knows the same keywords and
        // also reads booleans and numbers. A type with several fields succeeds without a brace
        // just through a keyword.
        if (_fieldCount == 1) {
            size_t consumed = 0;
            result = UVCTypeComponentTypeScanf(start, _fields[0].type, destination, flags, minimum,
                                               maximum, stepSize, defaultValue, &consumed);
        }
    } else {
        // One equals sign anywhere in the text switches all fields to the named form; the two
        // forms cannot be mixed. {pan=1,5} fails, because the rest after the comma is then looked
        // up as a field name.
        const bool named = std::strchr(start, '=') != nullptr;
        say(flags, kUVCPrintInfo, "INFO: Using %s field assignments\n",
            named ? "named-value" : "in-order");
        std::vector<bool> provided(named ? _fieldCount : 0, false);
        // Moves a block on to one field. A missing block must stay null, since the component
        // scanner tests for null to learn what the control provides.
        auto at = [](const void* block, uint64_t offset) -> const void* {
            return block ? static_cast<const uint8_t*>(block) + offset : nullptr;
        };
        const char* position = start + 1;
        uint64_t index = 0;
        while (*position) {
            if (!named && index >= _fieldCount)
                break;
            say(flags, kUVCPrintInfo, "INFO: Processing substring '%s'\n", position);
            if (named) {
                while (uvcIsSpace(*position))
                    ++position;
                const char* equals = std::strchr(position, '=');
                const char* end = equals ? equals : position + std::strlen(position);
                const std::string name = uvcLowercase(std::string_view(position, end - position));
                index = indexOfFieldWithName(name);
                if (index == kUVCNotFound) {
                    say(flags, kUVCPrintWarnings,
                        "WARNING: Field name '%s' not defined for this type\n", name.c_str());
                    return false;
                }
                position = equals ? equals + 1 : end;
            }
            const uint64_t offset = offsetToFieldAtIndex(index);
            size_t consumed = 0;
            // A field that cannot be scanned ends the loop instead of returning, so the named form
            // still reports below how many fields were not provided.
            if (!UVCTypeComponentTypeScanf(
                    position, _fields[index].type, destination + offset, flags, at(minimum, offset),
                    at(maximum, offset), at(stepSize, offset), at(defaultValue, offset), &consumed))
                break;
            position += consumed;
            // Runs of commas and blanks count as one separator, so 1,,2 and 1 2 both give two
            // fields.
            while (*position == ',' || uvcIsSpace(*position))
                ++position;
            if (named)
                provided[index] = true;
            else
                ++index;
            if (*position == '}')
                break;
        }
        if (named) {
            long missing = 0;
            for (bool mark : provided)
                missing += mark ? 0 : 1;
            if (missing > 0)
                say(flags, kUVCPrintWarnings, "WARNING: %ld named field%s %s not provided\n",
                    missing, missing == 1 ? "" : "s", missing == 1 ? "was" : "were");
            result = missing == 0;
        } else {
            // An in-order text must fill every field: {1} for two fields leaves index at 1 and
            // fails.
            result = index == _fieldCount;
        }
    }
    if (result)
        say(flags, kUVCPrintInfo, "INFO: Successfully scanned all fields for this type\n");
    return result;
}

namespace {

// Each value is loaded as the plain C type its format expects, so the small ones print as numbers,
// not characters.
std::string printField(UVCTypeComponentType type, const uint8_t* at) {
    switch (type) {
    case kUVCTypeComponentTypeBoolean:
        return at[0] ? "true" : "false";
    case kUVCTypeComponentTypeSInt8:
        return uvcStringWithFormat("%hhd", load<signed char>(at));
    case kUVCTypeComponentTypeUInt8:
        return uvcStringWithFormat("%hhu", load<unsigned char>(at));
    case kUVCTypeComponentTypeSInt16:
        return uvcStringWithFormat("%hd", load<short>(at));
    case kUVCTypeComponentTypeUInt16:
        return uvcStringWithFormat("%hu", load<unsigned short>(at));
    case kUVCTypeComponentTypeSInt32:
        return uvcStringWithFormat("%d", load<int>(at));
    case kUVCTypeComponentTypeUInt32:
        return uvcStringWithFormat("%u", load<unsigned>(at));
    case kUVCTypeComponentTypeSInt64:
        return uvcStringWithFormat("%lld", load<long long>(at));
    case kUVCTypeComponentTypeUInt64:
        return uvcStringWithFormat("%llu", load<unsigned long long>(at));
    default:
        return {};
    }
}

} // namespace

// A type with the fields pan and tilt prints as {pan=10,tilt=-5}, the named form that scanCString
// takes.
std::optional<std::string> UVCType::stringFromBuffer(const void* buffer) const {
    if (!buffer)
        return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(buffer);
    if (_fieldCount == 1) {
        if (UVCTypeComponentByteSize(_fields[0].type) == 0)
            return std::nullopt;
        return printField(_fields[0].type, bytes);
    }
    std::string text = "{";
    const char* separator = "";
    for (const auto& field : _fields) {
        const size_t size = UVCTypeComponentByteSize(field.type);
        if (size == 0)
            continue;
        text += separator + field.name + "=" + printField(field.type, bytes);
        separator = ",";
        bytes += size;
    }
    return text + "}";
}

bool UVCType::storeIntegers(std::initializer_list<int64_t> numbers, void* buffer,
                            const void* minimum, const void* maximum, const void* stepSize) const {
    if (!buffer || numbers.size() != _fieldCount)
        return false;
    auto at = [](const void* block, uint64_t offset) -> const void* {
        return block ? static_cast<const uint8_t*>(block) + offset : nullptr;
    };
    uint64_t index = 0;
    for (int64_t number : numbers) {
        const uint64_t offset = offsetToFieldAtIndex(index);
        if (!storeInteger(_fields[index].type, number, static_cast<uint8_t*>(buffer) + offset,
                          at(minimum, offset), at(maximum, offset), at(stepSize, offset)))
            return false;
        ++index;
    }
    return true;
}
