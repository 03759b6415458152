#pragma once

// USB puts multi-byte numbers on the wire least significant byte first: the one set of
// helpers for descriptors, UVC data blocks and the simulated camera's values.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace usb {

// `size` bytes of `value`, least significant first (two's complement for negatives).
void storeLittleEndian(int64_t value, size_t size, uint8_t* out);
// The `size`-byte little-endian number at `in`, sign-extended when `isSigned`.
int64_t loadLittleEndian(const uint8_t* in, size_t size, bool isSigned);
// `values` one after the other, each `fieldSize` bytes wide.
std::vector<uint8_t> packLittleEndian(std::initializer_list<int64_t> values, int fieldSize);

} // namespace usb
