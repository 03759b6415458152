// Type strings (and a value text for the type they describe) from outside: the parser and
// every operation on the type it yields must stay within the text and the data block.

#include "camera/UVCType.h"

#include "FuzzQuietMessages.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    silenceLayerMessages();
    return 0;
}

// Input: a type string, optionally followed by a line end and a value text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineEnd = input.find('\n');
    const std::string typeString = input.substr(0, lineEnd);
    const std::string valueText = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);

    size_t consumed = 0;
    UVCTypeComponentTypeFromString(typeString.c_str(), &consumed);
    if (consumed > typeString.size())
        __builtin_trap();

    const auto type = UVCType::uvcTypeWithCString(typeString.c_str());
    if (!type)
        return 0;
    const uint64_t byteSize = type->byteSize();
    if (type->offsetToFieldAtIndex(type->fieldCount()) != byteSize ||
        type->offsetToFieldAtIndex(type->fieldCount() + 1) != kUVCNotFound)
        __builtin_trap();
    for (uint64_t i = 0; i < type->fieldCount(); ++i) {
        const auto name = type->fieldNameAtIndex(i);
        if (!name || type->indexOfFieldWithName(*name) != i)
            __builtin_trap(); // names are unique, so each finds its own field
        type->offsetToFieldWithName(*name);
        type->typeWithName(*name);
    }
    type->description();
    type->typeSummaryString();
    type->isEqual(type.get());

    std::vector<uint8_t> value(byteSize, 0), limits(byteSize, 0xFF);
    type->byteSwapHostToUSBEndian(value.data());
    type->reverseFieldBytes(value.data());
    type->scanCString(valueText.c_str(), value.data(), 3, limits.data(), nullptr, limits.data(),
                      value.data());
    type->stringFromBuffer(value.data());
    return 0;
}
