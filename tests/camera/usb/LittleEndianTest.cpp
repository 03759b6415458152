/*
 * Checks the little-endian helpers against hand-written byte tables. Each table row goes both
 * ways: the value is stored and compared with the bytes, then those same bytes, not the stored
 * ones, are loaded, so matching errors in the two directions cannot cancel out.
 */
#include "camera/usb/LittleEndian.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PackCase {
    int64_t value;
    size_t size;
    // Used only for loading: it decides whether the top bit extends. The single byte FF reads back
    // as -1 when signed, while C8 unsigned stays 200.
    bool isSigned;
    std::vector<uint8_t> bytes;
    int64_t readBack;
};

class LittleEndianTable : public testing::TestWithParam<PackCase> {};

TEST_P(LittleEndianTable, StoresAndLoads) {
    const auto& c = GetParam();
    // The extra last byte is a guard that must still be 0xEE after the store.
    std::vector<uint8_t> out(c.size + 1, 0xEE);
    usb::storeLittleEndian(c.value, c.size, out.data());
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + c.size), c.bytes);
    EXPECT_EQ(out[c.size], 0xEE) << "wrote past the field";
    EXPECT_EQ(usb::loadLittleEndian(c.bytes.data(), c.size, c.isSigned), c.readBack);
}

INSTANTIATE_TEST_SUITE_P(
    Values, LittleEndianTable,
    testing::Values(
        PackCase{-612000, 4, true, {0x60, 0xA9, 0xF6, 0xFF}, -612000},
        PackCase{324000, 4, true, {0xA0, 0xF1, 0x04, 0x00}, 324000},
        PackCase{16384, 2, false, {0x00, 0x40}, 16384},
        PackCase{0xFFFF, 2, false, {0xFF, 0xFF}, 0xFFFF},
        PackCase{-32768, 2, true, {0x00, 0x80}, -32768}, PackCase{-1, 1, true, {0xFF}, -1},
        PackCase{200, 1, false, {0xC8}, 200},
        PackCase{int64_t(0xFFFFFFFF), 4, false, {0xFF, 0xFF, 0xFF, 0xFF}, int64_t(0xFFFFFFFF)}));

TEST(LittleEndian, PacksFieldsOneAfterTheOther) {
    EXPECT_EQ(usb::packLittleEndian({-612000, 324000}, 4),
              (std::vector<uint8_t>{0x60, 0xA9, 0xF6, 0xFF, 0xA0, 0xF1, 0x04, 0x00}));
    EXPECT_EQ(usb::packLittleEndian({16384}, 2), (std::vector<uint8_t>{0x00, 0x40}));
}

} // namespace
