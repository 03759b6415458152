#include "camera/UVCValue.h"

#include "camera/UVCText.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <type_traits>

std::shared_ptr<UVCValue> UVCValue::uvcValueWithType(std::shared_ptr<UVCType> type) {
    if (!type)
        return nullptr;
    return std::shared_ptr<UVCValue>(new UVCValue(std::move(type)));
}

// The size is read from the member, since the parameter has been moved from by then; this needs
// _valueType declared before _bytes in the class.
UVCValue::UVCValue(std::shared_ptr<UVCType> type)
    : _valueType(std::move(type)), _bytes(_valueType->byteSize(), 0) {}

uint8_t* UVCValue::pointerToFieldAtIndex(uint64_t index) {
    // An index equal to the field count still has an offset, the byte size, so it must be refused
    // here or the pointer would lie just past the block.
    if (index >= _valueType->fieldCount())
        return nullptr;
    return _bytes.data() + _valueType->offsetToFieldAtIndex(index);
}

namespace {

template <typename T> int64_t loaded(const uint8_t* at) {
    T number;
    std::memcpy(&number, at, sizeof number);
    // Without this, an unsigned 64-bit value from 2^63 up would turn negative.
    if constexpr (std::is_same_v<T, uint64_t>)
        return int64_t(std::min<uint64_t>(number, std::numeric_limits<int64_t>::max()));
    return int64_t(number);
}

} // namespace

std::optional<int64_t> UVCValue::integerAtIndex(uint64_t index) const {
    if (index >= _valueType->fieldCount())
        return std::nullopt;
    const uint8_t* at = _bytes.data() + _valueType->offsetToFieldAtIndex(index);
    switch (_valueType->fieldTypeAtIndex(index)) {
    case kUVCTypeComponentTypeBoolean:
    case kUVCTypeComponentTypeUInt8:
        return loaded<uint8_t>(at);
    case kUVCTypeComponentTypeSInt8:
        return loaded<int8_t>(at);
    case kUVCTypeComponentTypeSInt16:
        return loaded<int16_t>(at);
    case kUVCTypeComponentTypeUInt16:
        return loaded<uint16_t>(at);
    case kUVCTypeComponentTypeSInt32:
        return loaded<int32_t>(at);
    case kUVCTypeComponentTypeUInt32:
        return loaded<uint32_t>(at);
    case kUVCTypeComponentTypeSInt64:
        return loaded<int64_t>(at);
    case kUVCTypeComponentTypeUInt64:
        return loaded<uint64_t>(at);
    default:
        return std::nullopt;
    }
}

uint8_t* UVCValue::pointerToFieldWithName(const std::string& name) {
    const uint64_t index = _valueType->indexOfFieldWithName(name);
    return index == kUVCNotFound ? nullptr : pointerToFieldAtIndex(index);
}

void UVCValue::byteSwapHostToUSBEndian() {
    // A second swap would undo the first, so a repeated call does nothing.
    if (_isSwappedToUSBEndian)
        return;
    _valueType->byteSwapHostToUSBEndian(_bytes.data());
    _isSwappedToUSBEndian = true;
}

void UVCValue::byteSwapUSBToHostEndian() {
    if (!_isSwappedToUSBEndian)
        return;
    _valueType->byteSwapUSBToHostEndian(_bytes.data());
    _isSwappedToUSBEndian = false;
}

bool UVCValue::scanCString(const char* text, int flags, const UVCValue* minimum,
                           const UVCValue* maximum, const UVCValue* stepSize,
                           const UVCValue* defaultValue) {
    const UVCValue* others[] = {minimum, maximum, stepSize, defaultValue};
    for (const UVCValue* other : others)
        if (other && !_valueType->isEqual(other->_valueType.get()))
            return false;
    auto bytes = [](const UVCValue* value) -> const void* {
        return value ? value->_bytes.data() : nullptr;
    };
    return _valueType->scanCString(text, _bytes.data(), flags, bytes(minimum), bytes(maximum),
                                   bytes(stepSize), bytes(defaultValue));
}

bool UVCValue::setIntegers(std::initializer_list<int64_t> numbers, const UVCValue* minimum,
                           const UVCValue* maximum, const UVCValue* stepSize) {
    const UVCValue* others[] = {minimum, maximum, stepSize};
    for (const UVCValue* other : others)
        if (other && !_valueType->isEqual(other->_valueType.get()))
            return false;
    auto bytes = [](const UVCValue* value) -> const void* {
        return value ? value->_bytes.data() : nullptr;
    };
    return _valueType->storeIntegers(numbers, _bytes.data(), bytes(minimum), bytes(maximum),
                                     bytes(stepSize));
}

std::optional<std::string> UVCValue::stringValue() const {
    return _valueType->stringFromBuffer(_bytes.data());
}

void UVCValue::copyValue(const UVCValue& other) {
    if (_valueType->isEqual(other._valueType.get()))
        _bytes = other._bytes;
}

bool UVCValue::isEqual(const UVCValue* other) const {
    if (other == this)
        return true;
    // Types are compared as well as bytes, as one S2 field and two U1 fields could hold the same
    // two bytes.
    return other && _valueType->isEqual(other->_valueType.get()) && _bytes == other->_bytes;
}

std::string UVCValue::description() const {
    std::string text =
        uvcStringWithFormat("UVCValue@%p { type: %s; bytes: [", static_cast<const void*>(this),
                            _valueType->description().c_str());
    for (size_t i = 0; i < _bytes.size(); ++i)
        text += uvcStringWithFormat("%s%02hhx", i ? ":" : "", _bytes[i]);
    return text + "] }";
}
