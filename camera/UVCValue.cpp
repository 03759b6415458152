#include "camera/UVCValue.h"

#include "camera/UVCText.h"

#include <algorithm>

std::shared_ptr<UVCValue> UVCValue::uvcValueWithType(std::shared_ptr<UVCType> type) {
    if (!type)
        return nullptr;
    return std::shared_ptr<UVCValue>(new UVCValue(std::move(type)));
}

UVCValue::UVCValue(std::shared_ptr<UVCType> type)
    : _valueType(std::move(type)), _bytes(_valueType->byteSize(), 0) {}

uint8_t* UVCValue::pointerToFieldAtIndex(uint64_t index) {
    if (index >= _valueType->fieldCount())
        return nullptr;
    return _bytes.data() + _valueType->offsetToFieldAtIndex(index);
}

uint8_t* UVCValue::pointerToFieldWithName(const std::string& name) {
    const uint64_t index = _valueType->indexOfFieldWithName(name);
    return index == kUVCNotFound ? nullptr : pointerToFieldAtIndex(index);
}

void UVCValue::byteSwapHostToUSBEndian() {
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
