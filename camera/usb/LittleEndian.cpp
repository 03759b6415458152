/*
 * Converts integers to and from bytes by shifting, which makes the result independent of the
 * host's byte order.
 */
#include "camera/usb/LittleEndian.h"

namespace usb {

void storeLittleEndian(int64_t value, size_t size, uint8_t* out) {
    for (size_t i = 0; i < size; ++i)
        out[i] = uint8_t(uint64_t(value) >> (8 * i));
}

int64_t loadLittleEndian(const uint8_t* in, size_t size, bool isSigned) {
    uint64_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= uint64_t(in[i]) << (8 * i);
    // Sets the bytes above the field to ones: C0 FF reads as 0xFFC0 and becomes -64. Size 8 is
    // excluded because shifting by 64 bits is undefined.
    if (isSigned && size > 0 && size < 8 && (in[size - 1] & 0x80))
        value |= ~uint64_t(0) << (8 * size);
    return int64_t(value);
}

std::vector<uint8_t> packLittleEndian(std::initializer_list<int64_t> values, int fieldSize) {
    std::vector<uint8_t> bytes(values.size() * size_t(fieldSize));
    uint8_t* at = bytes.data();
    for (int64_t value : values) {
        storeLittleEndian(value, size_t(fieldSize), at);
        at += fieldSize;
    }
    return bytes;
}

} // namespace usb
