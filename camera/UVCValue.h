#pragma once

// One data block of a UVC control, laid out by its UVCType: the current value of a
// control, or the minimum, maximum, step size or default that the device reported.

#include "camera/UVCType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UVCValue {
public:
    // A value of `type` with every byte 0; nothing without a type.
    static std::shared_ptr<UVCValue> uvcValueWithType(std::shared_ptr<UVCType> type);

    const std::shared_ptr<UVCType>& valueType() const { return _valueType; }
    uint64_t byteSize() const { return _valueType->byteSize(); }
    uint8_t* valuePtr() { return _bytes.data(); }
    const uint8_t* valuePtr() const { return _bytes.data(); }
    // nullptr when the index is not below the field count / no field has that name.
    uint8_t* pointerToFieldAtIndex(uint64_t index);
    uint8_t* pointerToFieldWithName(const std::string& name);
    // One integer field in host order (unsigned 64-bit values above the signed range are
    // held at its top); nothing past the last field or for the invalid component type.
    std::optional<int64_t> integerAtIndex(uint64_t index) const;

    bool isSwappedToUSBEndian() const { return _isSwappedToUSBEndian; }
    void byteSwapHostToUSBEndian();
    void byteSwapUSBToHostEndian();

    // The other values are the control's minimum, maximum, step size and default, or nullptr.
    // A value of another type is refused, as its bytes would be read at this type's offsets.
    bool scanCString(const char* text, int flags, const UVCValue* minimum = nullptr,
                     const UVCValue* maximum = nullptr, const UVCValue* stepSize = nullptr,
                     const UVCValue* defaultValue = nullptr);
    // One number per field, limited as scanCString limits the numbers it reads.
    bool setIntegers(std::initializer_list<int64_t> numbers, const UVCValue* minimum = nullptr,
                     const UVCValue* maximum = nullptr, const UVCValue* stepSize = nullptr);
    std::optional<std::string> stringValue() const;
    // Copies the bytes only when the types are equal.
    void copyValue(const UVCValue& other);
    bool isEqual(const UVCValue* other) const;
    std::string description() const;

private:
    explicit UVCValue(std::shared_ptr<UVCType> type);

    bool _isSwappedToUSBEndian = false;
    std::shared_ptr<UVCType> _valueType;
    std::vector<uint8_t> _bytes;
};
