/*
 * Turns a type string such as "{S1 zoom; B digital-zoom; U1 speed}" into a list of named, typed
 * fields, and answers questions about the packed layout they describe. Parsing takes two passes
 * over the same text: the first checks the syntax and counts fields, the second collects names and
 * types and passes them to the factory that builds the object. Offsets, total size and byte
 * swapping are all worked out from the field order, with no padding between fields. Field names
 * serve lookups and printing, and do not affect equality.
 */
#include "camera/UVCType.h"

#include "camera/UVCText.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

// A type outside the table counts as zero bytes, so it adds nothing to an offset or a total size.
size_t UVCTypeComponentByteSize(UVCTypeComponentType type) {
    return type < UVCType::byteSizes.size() ? UVCType::byteSizes[type] : 0;
}

const char* UVCTypeComponentTypeString(UVCTypeComponentType type) {
    return type < UVCType::typeStrings.size() ? UVCType::typeStrings[type] : nullptr;
}

const char* UVCTypeComponentVerboseTypeString(UVCTypeComponentType type) {
    return type < UVCType::verboseTypeStrings.size() ? UVCType::verboseTypeStrings[type] : nullptr;
}

// Skips everything up to the first letter, then reads one type code; `consumed` counts the skipped
// characters too, so " U2 blue" gives 3. B must be a capital, while S and U may be either case.
// For an invalid code, `consumed` stops at the offending letter or at the end of the text.
UVCTypeComponentType UVCTypeComponentTypeFromString(const char* text, size_t* consumed) {
    size_t at = 0;
    UVCTypeComponentType type = kUVCTypeComponentTypeInvalid;
    while (text[at] && !uvcIsLetter(text[at]))
        ++at;
    const char letter = text[at];
    if (letter == 'B') {
        type = kUVCTypeComponentTypeBoolean;
        at += 1;
    } else if (letter == 'S' || letter == 's' || letter == 'U' || letter == 'u') {
        const bool isSigned = letter == 'S' || letter == 's';
        int width = 0;
        switch (text[at + 1]) {
        case '1':
            width = 0;
            break;
        case '2':
            width = 1;
            break;
        case '4':
            width = 2;
            break;
        case '8':
            width = 3;
            break;
        default:
            width = -1;
            break;
        }
        if (width >= 0) {
            // Relies on the enumerators alternating signed and unsigned in order of width,
            // starting at SInt8. "U4" has width step 2, so it becomes SInt8 + 4 + 1; "S1" is SInt8
            // itself.
            type =
                UVCTypeComponentType(kUVCTypeComponentTypeSInt8 + 2 * width + (isSigned ? 0 : 1));
            at += 2;
        }
    }
    if (consumed)
        *consumed = at;
    return type;
}

namespace {

void skipSpace(const char*& at) {
    while (uvcIsSpace(*at))
        ++at;
}

void skipSeparators(const char*& at) {
    while (*at == ';' || uvcIsSpace(*at))
        ++at;
}

const char* nameEnd(const char* at) {
    while (uvcIsLetter(*at) || uvcIsDigit(*at) || *at == '-')
        ++at;
    return at;
}

long offsetIn(const char* text, const char* at) {
    return long(at - text);
}

// The first pass of the parser: the number of fields, or nothing after printing why.
std::optional<size_t> countFields(const char* text, const char* at) {
    size_t count = 0;
    while (*at) {
        const char* fieldStart = at;
        size_t consumed = 0;
        if (UVCTypeComponentTypeFromString(at, &consumed) == kUVCTypeComponentTypeInvalid) {
            std::fprintf(stderr, "WARNING: Invalid type string at %ld in: %s",
                         offsetIn(text, fieldStart), text);
            return std::nullopt;
        }
        at += consumed;
        skipSpace(at);
        if (*at)
            at = nameEnd(at);
        // A field must be followed by something, at least a separator or the closing brace, so
        // "{U2 blue" is refused here.
        if (!*at) {
            std::fprintf(stderr, "WARNING: Early end to type string at %ld in: %s",
                         long(std::strlen(text)), text);
            return std::nullopt;
        }
        skipSeparators(at);
        ++count;
        // Parsing ends at the first closing brace, and text after it is ignored.
        if (*at == '}')
            break;
    }
    return count;
}

} // namespace

std::shared_ptr<UVCType> UVCType::uvcTypeWithCString(const char* text) {
    if (!text)
        return nullptr;
    const char* at = text;
    skipSpace(at);
    if (*at != '{') {
        std::fprintf(stderr, "WARNING: No opening brace found: %s", text);
        return nullptr;
    }
    const char* first = at + 1;
    const auto count = countFields(text, first);
    if (!count || *count == 0)
        return nullptr;

    // The first pass has already accepted each type code up to `count`, so this pass does not test
    // the types again and only has the names left to check.
    std::vector<std::string> names;
    std::vector<UVCTypeComponentType> types;
    at = first;
    while (names.size() < *count && *at && *at != '}') {
        size_t consumed = 0;
        const UVCTypeComponentType type = UVCTypeComponentTypeFromString(at, &consumed);
        at += consumed;
        skipSpace(at);
        const char* end = nameEnd(at);
        // Lowercasing before the comparison makes "Pan" and "pan" collide, in keeping with the
        // lookups, which ignore case. Fields without a name get an empty one, so a single unnamed
        // field passes but "{U2; U2}" is rejected as a repeat.
        std::string name = uvcLowercase(std::string(at, end));
        at = end;
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            std::fprintf(stderr, "WARNING: Repeated use of type name at index %ld in '%s'\n",
                         offsetIn(text, end), text);
            return nullptr;
        }
        names.push_back(std::move(name));
        types.push_back(type);
        skipSeparators(at);
    }
    // The pointers are gathered only once `names` is complete, since a growing vector may move its
    // strings and leave earlier pointers dangling.
    std::vector<const char*> namePointers;
    for (const auto& name : names)
        namePointers.push_back(name.c_str());
    return uvcTypeWithFieldCount(names.size(), namePointers.data(), types.data());
}

std::shared_ptr<UVCType>
UVCType::uvcTypeWithFieldNamesAndTypes(std::initializer_list<NameAndType> list) {
    std::vector<Field> fields;
    for (const auto& pair : list) {
        // The first pair with no name or with a type outside 1 to 9 ends the list, and the fields
        // before it are kept. uvcTypeWithFieldCount differs: one bad entry there rejects the whole
        // type.
        if (!pair.name || pair.type < 1 || pair.type > 9)
            break;
        fields.push_back({pair.name, UVCTypeComponentType(pair.type)});
    }
    if (fields.empty())
        return nullptr;
    return std::shared_ptr<UVCType>(new UVCType(std::move(fields)));
}

std::shared_ptr<UVCType> UVCType::uvcTypeWithFieldCount(size_t fieldCount, const char* const* names,
                                                        const UVCTypeComponentType* types) {
    // Null arrays are accepted for a count of zero, which yields a type with no fields and a size
    // of 0.
    if (fieldCount > 0 && (!names || !types))
        return nullptr;
    std::vector<Field> fields;
    for (size_t i = 0; i < fieldCount; ++i) {
        if (!names[i] || types[i] > kUVCTypeComponentTypeUInt64)
            return nullptr;
        fields.push_back({names[i], types[i]});
    }
    return std::shared_ptr<UVCType>(new UVCType(std::move(fields)));
}

UVCType::UVCType(std::vector<Field> fields)
    : _fieldCount(fields.size()), _fields(std::move(fields)) {}

std::optional<std::string> UVCType::fieldNameAtIndex(uint64_t index) const {
    if (index >= _fieldCount)
        return std::nullopt;
    return _fields[index].name;
}

UVCTypeComponentType UVCType::fieldTypeAtIndex(uint64_t index) const {
    return index < _fieldCount ? _fields[index].type : kUVCTypeComponentTypeInvalid;
}

uint64_t UVCType::indexOfFieldWithName(const std::string& name) const {
    for (uint64_t i = 0; i < _fieldCount; ++i)
        if (uvcEqualIgnoringCase(_fields[i].name, name))
            return i;
    return kUVCNotFound;
}

UVCTypeComponentType UVCType::typeWithName(const std::string& name) const {
    // An unknown name yields the invalid type, because kUVCNotFound is passed on as an index and
    // fails the range check there.
    return fieldTypeAtIndex(indexOfFieldWithName(name));
}

uint64_t UVCType::byteSize() const {
    return offsetToFieldAtIndex(_fieldCount);
}

// The index may equal the field count: that gives the offset just past the last field, which is
// how byteSize gets the total. For "{S4 pan; S4 tilt}", indexes 0, 1 and 2 give 0, 4 and 8.
uint64_t UVCType::offsetToFieldAtIndex(uint64_t index) const {
    if (index > _fieldCount)
        return kUVCNotFound;
    uint64_t offset = 0;
    for (uint64_t i = 0; i < index; ++i)
        offset += UVCTypeComponentByteSize(_fields[i].type);
    return offset;
}

uint64_t UVCType::offsetToFieldWithName(const std::string& name) const {
    const uint64_t index = indexOfFieldWithName(name);
    return index == kUVCNotFound ? kUVCNotFound : offsetToFieldAtIndex(index);
}

// Reverses each field in place, so the fields keep their order and only the bytes within them
// change. The buffer must hold at least byteSize() bytes.
void UVCType::reverseFieldBytes(void* buffer) const {
    auto* bytes = static_cast<uint8_t*>(buffer);
    for (const auto& field : _fields) {
        const size_t size = UVCTypeComponentByteSize(field.type);
        std::reverse(bytes, bytes + size);
        bytes += size;
    }
}

void UVCType::byteSwapHostToUSBEndian(void* buffer) const {
    // USB data is little-endian, so only a big-endian host has anything to reverse; the choice is
    // made at compile time.
    if constexpr (std::endian::native == std::endian::big)
        reverseFieldBytes(buffer);
    else
        (void)buffer;
}

void UVCType::byteSwapUSBToHostEndian(void* buffer) const {
    // Reversing bytes twice restores them, so one routine serves both directions.
    byteSwapHostToUSBEndian(buffer);
}

// Compares the field types in order and ignores names, so "{S4 pan; S4 tilt}" equals any other
// pair of S4 fields. A null `other` is unequal.
bool UVCType::isEqual(const UVCType* other) const {
    if (other == this)
        return true;
    if (!other || other->_fieldCount != _fieldCount || other->byteSize() != byteSize())
        return false;
    for (uint64_t i = 0; i < _fieldCount; ++i)
        if (other->_fields[i].type != _fields[i].type)
            return false;
    return true;
}

std::string UVCType::description() const {
    std::string text = uvcStringWithFormat(
        "UVCType@%p { field-count: %lu; byte-size: %lu; needs-byte-swap: %s; fields: {",
        static_cast<const void*>(this), static_cast<unsigned long>(_fieldCount),
        static_cast<unsigned long>(byteSize()), _needsNoByteSwap ? "no" : "yes");
    for (const auto& field : _fields)
        text += uvcStringWithFormat(" %s %s;", UVCTypeComponentTypeString(field.type),
                                    field.name.c_str());
    return text + " } }";
}

std::string UVCType::typeSummaryString() const {
    // A single field is printed without its name, which may be empty, as in "{U2}".
    if (_fieldCount == 1)
        return uvcStringWithFormat("    single value, %s\n",
                                   UVCTypeComponentVerboseTypeString(_fields[0].type));
    std::string text;
    for (const auto& field : _fields)
        text += uvcStringWithFormat(
            "    %-32s %s;\n", UVCTypeComponentVerboseTypeString(field.type), field.name.c_str());
    return text;
}
