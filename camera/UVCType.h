#pragma once

// The layout of a UVC control's data block: named fields of fixed-size components,
// written as type strings such as "{S4 pan; S4 tilt}". Also scans value texts into such
// blocks and prints them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Returned by the index and offset lookups when nothing matches.
inline constexpr uint64_t kUVCNotFound = ~uint64_t{0};

// Message flags of the scanners.
enum : int {
    kUVCPrintWarnings = 1,
    kUVCPrintInfo = 2,
};

// A plain enumeration over 32 bits, since the component functions must answer for any
// number, not only the ten named ones.
enum UVCTypeComponentType : uint32_t {
    kUVCTypeComponentTypeInvalid = 0,
    kUVCTypeComponentTypeBoolean = 1,
    kUVCTypeComponentTypeSInt8 = 2,
    kUVCTypeComponentTypeUInt8 = 3,
    kUVCTypeComponentTypeSInt16 = 4,
    kUVCTypeComponentTypeUInt16 = 5,
    kUVCTypeComponentTypeSInt32 = 6,
    kUVCTypeComponentTypeUInt32 = 7,
    kUVCTypeComponentTypeSInt64 = 8,
    kUVCTypeComponentTypeUInt64 = 9,
};

// 0 for any value above 9.
size_t UVCTypeComponentByteSize(UVCTypeComponentType type);
// The code text ("S4"); nullptr for any value above 9.
const char* UVCTypeComponentTypeString(UVCTypeComponentType type);
// "signed 32-bit integer"; nullptr for any value above 9.
const char* UVCTypeComponentVerboseTypeString(UVCTypeComponentType type);
// Skips non-letters, then reads one code; 0 when none starts there. `consumed` counts the
// skipped characters too.
UVCTypeComponentType UVCTypeComponentTypeFromString(const char* text, size_t* consumed);

// Scans one field from the start of `text` into `destination`. The four optional blocks
// point at the same field in the control's minimum, maximum, step-size and default values.
bool UVCTypeComponentTypeScanf(const char* text, UVCTypeComponentType type, void* destination,
                               int flags, const void* minimum, const void* maximum,
                               const void* stepSize, const void* defaultValue, size_t* consumed);

class UVCType {
public:
    struct Field {
        std::string name;
        UVCTypeComponentType type = kUVCTypeComponentTypeInvalid;
    };
    // One (name, type) pair of uvcTypeWithFieldNamesAndTypes; a null name ends the list.
    struct NameAndType {
        const char* name;
        uint32_t type;
    };

    static constexpr std::array<size_t, 10> byteSizes = {0, 1, 1, 1, 2, 2, 4, 4, 8, 8};
    static constexpr std::array<const char*, 10> typeStrings = {
        "<invalid>", "B", "S1", "U1", "S2", "U2", "S4", "U4", "S8", "U8"};
    static constexpr std::array<const char*, 10> verboseTypeStrings = {"<invalid>",
                                                                       "boolean",
                                                                       "signed 8-bit integer",
                                                                       "unsigned 8-bit integer",
                                                                       "signed 16-bit integer",
                                                                       "unsigned 16-bit integer",
                                                                       "signed 32-bit integer",
                                                                       "unsigned 32-bit integer",
                                                                       "signed 64-bit integer",
                                                                       "unsigned 64-bit integer"};

    // Parses a type string; prints one warning to stderr and yields nothing when it is
    // malformed. Names are stored in lower case.
    static std::shared_ptr<UVCType> uvcTypeWithCString(const char* text);
    // Pairs up to the first null name or the first type outside 1 to 9; names kept as given.
    static std::shared_ptr<UVCType>
    uvcTypeWithFieldNamesAndTypes(std::initializer_list<NameAndType> list);
    // Nothing when a name is null or a type is above 9.
    static std::shared_ptr<UVCType> uvcTypeWithFieldCount(size_t fieldCount,
                                                          const char* const* names,
                                                          const UVCTypeComponentType* types);

    uint64_t fieldCount() const { return _fieldCount; }
    std::optional<std::string> fieldNameAtIndex(uint64_t index) const;
    UVCTypeComponentType fieldTypeAtIndex(uint64_t index) const;
    // Names compare case-insensitively; the first match wins.
    uint64_t indexOfFieldWithName(const std::string& name) const;
    UVCTypeComponentType typeWithName(const std::string& name) const;
    uint64_t byteSize() const;
    // The field count as index gives the byte size; beyond it, kUVCNotFound.
    uint64_t offsetToFieldAtIndex(uint64_t index) const;
    uint64_t offsetToFieldWithName(const std::string& name) const;

    // In place, over byteSize() bytes. Identities on a little-endian host.
    void byteSwapHostToUSBEndian(void* buffer) const;
    void byteSwapUSBToHostEndian(void* buffer) const;
    // Reverses the bytes of every multi-byte field: the conversion on a big-endian host.
    void reverseFieldBytes(void* buffer) const;

    // Same field count, byte size and component types; names are not compared.
    bool isEqual(const UVCType* other) const;
    std::string description() const;
    std::string typeSummaryString() const;

    // Scans a value text into `buffer` (byteSize() bytes). The four optional blocks are whole
    // values of this type, or nullptr when the control does not provide them.
    bool scanCString(const char* text, void* buffer, int flags, const void* minimum = nullptr,
                     const void* maximum = nullptr, const void* stepSize = nullptr,
                     const void* defaultValue = nullptr) const;
    // One number per field, in order, each limited by the stored range and step as the
    // scanner limits a number it reads; false unless there is exactly one per field.
    bool storeIntegers(std::initializer_list<int64_t> numbers, void* buffer,
                       const void* minimum = nullptr, const void* maximum = nullptr,
                       const void* stepSize = nullptr) const;
    // A bare value for a one-field type, else "{name=value,...}"; nothing for a single field
    // of the invalid component type.
    std::optional<std::string> stringFromBuffer(const void* buffer) const;

private:
    explicit UVCType(std::vector<Field> fields);

    uint64_t _fieldCount;
    bool _needsNoByteSwap = true;
    std::vector<Field> _fields;
};
