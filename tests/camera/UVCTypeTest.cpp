/*
 * Checks UVCType, which turns a text such as {S4 pan; S4 tilt} into an ordered list of typed
 * fields with byte offsets. The first tests cover the component tables and the reader of a single
 * type code, then come the parser, the lookups, the other constructors, equality, byte order and
 * printed texts. Fields are packed without padding, so an offset is the sum of the sizes before
 * it. Text that cannot be parsed gives a null pointer, and the warning printed for it is compared
 * character by character.
 */
#include "camera/UVCType.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <utility>

namespace {

using Fields = std::vector<std::pair<std::string, UVCTypeComponentType>>;

// Reads the fields back by index so that a whole type can be compared at once. Names are
// dereferenced without a check, which holds below fieldCount: a field without a name gives an
// empty string there, not nullopt.
Fields fieldsOf(const UVCType& type) {
    Fields fields;
    for (uint64_t i = 0; i < type.fieldCount(); ++i)
        fields.emplace_back(*type.fieldNameAtIndex(i), type.fieldTypeAtIndex(i));
    return fields;
}

std::string pointerText(const void* object) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", object);
    return text;
}

// The cases use plain numbers, not the enum names, which pins the numeric values that callers of
// uvcTypeWithFieldNamesAndTypes pass.
TEST(UVCTypeComponents, TablesAnswerForEveryNumber) {
    const struct {
        uint32_t type;
        size_t size;
        const char* code;
        const char* verbose;
    } cases[] = {
        {0, 0, "<invalid>", "<invalid>"},      {1, 1, "B", "boolean"},
        {2, 1, "S1", "signed 8-bit integer"},  {3, 1, "U1", "unsigned 8-bit integer"},
        {4, 2, "S2", "signed 16-bit integer"}, {5, 2, "U2", "unsigned 16-bit integer"},
        {6, 4, "S4", "signed 32-bit integer"}, {7, 4, "U4", "unsigned 32-bit integer"},
        {8, 8, "S8", "signed 64-bit integer"}, {9, 8, "U8", "unsigned 64-bit integer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = UVCTypeComponentType(c.type);
        EXPECT_EQ(UVCTypeComponentByteSize(type), c.size);
        EXPECT_STREQ(UVCTypeComponentTypeString(type), c.code);
        EXPECT_STREQ(UVCTypeComponentVerboseTypeString(type), c.verbose);
    }
    // 0 is a table entry with a printable text, but a number past 9 gives null pointers, so the
    // result must be tested before it is printed.
    for (uint32_t beyond : {10u, 0xFFFFFFFFu}) {
        EXPECT_EQ(UVCTypeComponentByteSize(UVCTypeComponentType(beyond)), 0u);
        EXPECT_EQ(UVCTypeComponentTypeString(UVCTypeComponentType(beyond)), nullptr);
        EXPECT_EQ(UVCTypeComponentVerboseTypeString(UVCTypeComponentType(beyond)), nullptr);
    }
}

TEST(UVCTypeComponents, CodeReaderSkipsNonLettersAndCountsThem) {
    // The count starts at the beginning of the text and includes what was skipped: in the last
    // case seven characters, digits among them, come before U2, which makes 9. S and U may be
    // small letters, B may not.
    const struct {
        const char* text;
        UVCTypeComponentType type;
        size_t consumed;
    } cases[] = {
        {"B", kUVCTypeComponentTypeBoolean, 1},   {"S1", kUVCTypeComponentTypeSInt8, 2},
        {"u1", kUVCTypeComponentTypeUInt8, 2},    {"s2", kUVCTypeComponentTypeSInt16, 2},
        {"U2 x", kUVCTypeComponentTypeUInt16, 2}, {"S4pan", kUVCTypeComponentTypeSInt32, 2},
        {"U4", kUVCTypeComponentTypeUInt32, 2},   {"S8", kUVCTypeComponentTypeSInt64, 2},
        {"u8", kUVCTypeComponentTypeUInt64, 2},   {"  {; 12U2", kUVCTypeComponentTypeUInt16, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // 99 is a value that no case expects, so a count that was never written is noticed.
        size_t consumed = 99;
        EXPECT_EQ(UVCTypeComponentTypeFromString(c.text, &consumed), c.type);
        EXPECT_EQ(consumed, c.consumed);
    }
    // The digit must follow its letter directly, so S 4 is no code although S4 is.
    for (const char* invalid : {"", "  ", "b", "S3", "U", "S", "X4", "S 4", "{}"}) {
        SCOPED_TRACE(invalid);
        size_t consumed = 0;
        EXPECT_EQ(UVCTypeComponentTypeFromString(invalid, &consumed), kUVCTypeComponentTypeInvalid);
    }
}

struct TypeStringCase {
    const char* text;
    Fields fields; // empty: no type
    uint64_t byteSize;
    // Holds one more entry than there are fields: the last is the end of the type and equals
    // byteSize.
    std::vector<uint64_t> offsets;
    std::string printed;
};

TEST(UVCTypeParser, TypeStrings) {
    const auto S4 = kUVCTypeComponentTypeSInt32, U2 = kUVCTypeComponentTypeUInt16,
               S1 = kUVCTypeComponentTypeSInt8, B = kUVCTypeComponentTypeBoolean,
               U1 = kUVCTypeComponentTypeUInt8;
    // The warnings count from 0. A bad code is reported where it starts, X4 at 9, but a repeated
    // name just after its end: the second PAN fills 12 to 14 and is reported at 15. Names are
    // stored in lower case, which makes pan and PAN a repeat, and two fields without a name repeat
    // the empty one.
    const TypeStringCase cases[] = {
        {"{S4 pan; S4 tilt}", {{"pan", S4}, {"tilt", S4}}, 8, {0, 4, 8}, ""},
        {"{U2}", {{"", U2}}, 2, {0, 2}, ""},
        {"  {u2 Level}", {{"level", U2}}, 2, {0, 2}, ""},
        {"{S1 zoom; B digital-zoom; U1 speed}",
         {{"zoom", S1}, {"digital-zoom", B}, {"speed", U1}},
         3,
         {0, 1, 2, 3},
         ""},
        // Blanks alone separate fields, the blank after the code is optional, text after
        // the closing brace is ignored, and a missing brace after a separator is accepted.
        {"{S4 pan S4 tilt}", {{"pan", S4}, {"tilt", S4}}, 8, {0, 4, 8}, ""},
        {"{S4pan}", {{"pan", S4}}, 4, {0, 4}, ""},
        {"{S4 pan; S4 tilt} and more", {{"pan", S4}, {"tilt", S4}}, 8, {0, 4, 8}, ""},
        {"{S4 pan;", {{"pan", S4}}, 4, {0, 4}, ""},
        // Rejected, each with exactly one warning or none.
        {"{S4 pan; S4 PAN}",
         {},
         0,
         {},
         "WARNING: Repeated use of type name at index 15 in '{S4 pan; S4 PAN}'\n"},
        {"{U2; U2}", {}, 0, {}, "WARNING: Repeated use of type name at index 7 in '{U2; U2}'\n"},
        {"{S3 pan}", {}, 0, {}, "WARNING: Invalid type string at 1 in: {S3 pan}"},
        {"{b flag}", {}, 0, {}, "WARNING: Invalid type string at 1 in: {b flag}"},
        {"{S4 pan; X4 tilt}", {}, 0, {}, "WARNING: Invalid type string at 9 in: {S4 pan; X4 tilt}"},
        {"{}", {}, 0, {}, "WARNING: Invalid type string at 1 in: {}"},
        {"{S4 pan", {}, 0, {}, "WARNING: Early end to type string at 7 in: {S4 pan"},
        {"{S4 ", {}, 0, {}, "WARNING: Early end to type string at 4 in: {S4 "},
        {"S4 pan", {}, 0, {}, "WARNING: No opening brace found: S4 pan"},
        {"", {}, 0, {}, "WARNING: No opening brace found: "},
        {" {", {}, 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testing::internal::CaptureStderr();
        const auto type = UVCType::uvcTypeWithCString(c.text);
        // The capture ends here, before an ASSERT can leave the test. The whole output is
        // compared, so an accepted text must print nothing.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
        if (c.fields.empty()) {
            EXPECT_EQ(type, nullptr);
            continue;
        }
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(fieldsOf(*type), c.fields);
        EXPECT_EQ(type->byteSize(), c.byteSize);
        for (uint64_t i = 0; i < c.offsets.size(); ++i)
            EXPECT_EQ(type->offsetToFieldAtIndex(i), c.offsets[i]) << "field " << i;
        // For {S4 pan; S4 tilt} index 2 still answers, with 8, the end of the last field. Index 3
        // is the first one not found.
        EXPECT_EQ(type->offsetToFieldAtIndex(c.offsets.size()), kUVCNotFound);
    }
}

TEST(UVCTypeParser, NullTextIsNoType) {
    EXPECT_EQ(UVCType::uvcTypeWithCString(nullptr), nullptr);
}

TEST(UVCTypeLookups, NamesCompareWithoutCaseAndMissesAreMarked) {
    const auto type = UVCType::uvcTypeWithCString("  {u2 Level; S4 pan}");
    ASSERT_NE(type, nullptr);
    for (const char* name : {"LEVEL", "level", "Level"}) {
        EXPECT_EQ(type->indexOfFieldWithName(name), 0u) << name;
        EXPECT_EQ(type->typeWithName(name), kUVCTypeComponentTypeUInt16);
        EXPECT_EQ(type->offsetToFieldWithName(name), 0u);
    }
    // pan starts right after the two bytes of level, so a four-byte field need not lie on a
    // four-byte boundary.
    EXPECT_EQ(type->offsetToFieldWithName("PAN"), 2u);
    // Each kind of answer has its own mark for a miss: kUVCNotFound for indexes and offsets, the
    // invalid type for types and nullopt for names.
    EXPECT_EQ(type->indexOfFieldWithName("tilt"), kUVCNotFound);
    EXPECT_EQ(type->typeWithName("tilt"), kUVCTypeComponentTypeInvalid);
    EXPECT_EQ(type->offsetToFieldWithName("tilt"), kUVCNotFound);
    EXPECT_EQ(type->fieldNameAtIndex(2), std::nullopt);
    EXPECT_EQ(type->fieldTypeAtIndex(2), kUVCTypeComponentTypeInvalid);
}

TEST(UVCTypeConstructors, NamesAndTypesStopAtTheFirstInvalidPair) {
    // 10 is past the last component type, so the list ends at zoom. The valid tilt after it is
    // lost without an error.
    const auto type =
        UVCType::uvcTypeWithFieldNamesAndTypes({{"Pan", 6}, {"Pan", 6}, {"zoom", 10}, {"tilt", 6}});
    ASSERT_NE(type, nullptr);
    // Kept as given: no lower-casing and no check for repeats.
    EXPECT_EQ(fieldsOf(*type),
              (Fields{{"Pan", kUVCTypeComponentTypeSInt32}, {"Pan", kUVCTypeComponentTypeSInt32}}));

    const auto upToNull =
        UVCType::uvcTypeWithFieldNamesAndTypes({{"a", 1}, {nullptr, 2}, {"c", 3}});
    ASSERT_NE(upToNull, nullptr);
    EXPECT_EQ(upToNull->fieldCount(), 1u);

    // If not even the first pair is valid, the result is null and not a type without fields.
    EXPECT_EQ(UVCType::uvcTypeWithFieldNamesAndTypes({}), nullptr);
    EXPECT_EQ(UVCType::uvcTypeWithFieldNamesAndTypes({{"a", 0}}), nullptr);
    EXPECT_EQ(UVCType::uvcTypeWithFieldNamesAndTypes({{nullptr, 6}}), nullptr);
}

TEST(UVCTypeConstructors, CountNamesTypes) {
    const char* names[] = {"x", "y"};
    const UVCTypeComponentType types[] = {kUVCTypeComponentTypeUInt8, kUVCTypeComponentTypeInvalid};
    const auto type = UVCType::uvcTypeWithFieldCount(2, names, types);
    ASSERT_NE(type, nullptr);
    // This constructor accepts the invalid type as a field of size 0, so only the one byte of x
    // counts. The pair constructor would have stopped there.
    EXPECT_EQ(type->byteSize(), 1u);

    // With a count of 0 the arrays may be null, and the result is a real type without fields.
    const auto empty = UVCType::uvcTypeWithFieldCount(0, nullptr, nullptr);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->fieldCount(), 0u);
    EXPECT_EQ(empty->byteSize(), 0u);
    EXPECT_EQ(empty->typeSummaryString(), "");

    const char* withNull[] = {"x", nullptr};
    // A null name or a number past the table rejects the whole request here, instead of keeping
    // the fields before it.
    EXPECT_EQ(UVCType::uvcTypeWithFieldCount(2, withNull, types), nullptr);
    const UVCTypeComponentType beyond[] = {kUVCTypeComponentTypeUInt8, UVCTypeComponentType(10)};
    EXPECT_EQ(UVCType::uvcTypeWithFieldCount(2, names, beyond), nullptr);
}

TEST(UVCTypeEquality, ComparesComponentTypesNotNames) {
    const auto panTilt = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    EXPECT_TRUE(panTilt->isEqual(panTilt.get()));
    // The temporary type lives until the end of the full expression, so the raw pointer stays
    // valid during the comparison.
    EXPECT_TRUE(panTilt->isEqual(UVCType::uvcTypeWithCString("{S4 x; S4 y}").get()));
    EXPECT_FALSE(panTilt->isEqual(UVCType::uvcTypeWithCString("{S4 pan}").get()));
    // U4 and S4 have the same size, but signedness is part of the comparison.
    EXPECT_FALSE(panTilt->isEqual(UVCType::uvcTypeWithCString("{U4 pan; S4 tilt}").get()));
    EXPECT_FALSE(panTilt->isEqual(UVCType::uvcTypeWithCString("{S4 pan; S4 tilt; B x}").get()));
    EXPECT_FALSE(panTilt->isEqual(nullptr));
}

TEST(UVCTypeByteOrder, HostConversionsAndTheFieldReversal) {
    // The sizes 1, 1, 4, 2 and 8 add up to the 16 bytes below and cover each width once or more.
    const auto type = UVCType::uvcTypeWithCString("{S1 a; B b; S4 c; U2 d; U8 e}");
    const uint8_t original[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    ASSERT_EQ(type->byteSize(), sizeof original);

    uint8_t reversed[sizeof original];
    std::memcpy(reversed, original, sizeof original);
    type->reverseFieldBytes(reversed);
    // Bytes are reversed within a field while the fields keep their places: 3 4 5 6 at offset 2
    // becomes 6 5 4 3, and the two single bytes stay as they are.
    const uint8_t expected[] = {1, 2, 6, 5, 4, 3, 8, 7, 16, 15, 14, 13, 12, 11, 10, 9};
    EXPECT_EQ(0, std::memcmp(reversed, expected, sizeof expected));

    uint8_t converted[sizeof original];
    std::memcpy(converted, original, sizeof original);
    type->byteSwapHostToUSBEndian(converted);
    // USB data is little-endian, so a little-endian host must leave the bytes alone and a
    // big-endian one must get the reversed fields.
    const uint8_t* wanted = std::endian::native == std::endian::little ? original : expected;
    EXPECT_EQ(0, std::memcmp(converted, wanted, sizeof original));
    // Reversing twice restores the bytes, so this must give the original on either kind of host.
    type->byteSwapUSBToHostEndian(converted);
    EXPECT_EQ(0, std::memcmp(converted, original, sizeof original));
}

TEST(UVCTypeTexts, DescriptionAndSummary) {
    const auto panTilt = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    EXPECT_EQ(panTilt->description(),
              "UVCType@" + pointerText(panTilt.get()) +
                  " { field-count: 2; byte-size: 8; needs-byte-swap: no; fields: { S4 pan; S4 "
                  "tilt; } }");
    EXPECT_EQ(panTilt->typeSummaryString(), "    signed 32-bit integer            pan;\n"
                                            "    signed 32-bit integer            tilt;\n");

    const auto zoom = UVCType::uvcTypeWithCString("{U2}");
    EXPECT_EQ(zoom->typeSummaryString(), "    single value, unsigned 16-bit integer\n");
    // A type with one field is printed as a single value, and the name is left out even when there
    // is one.
    EXPECT_EQ(UVCType::uvcTypeWithCString("{B flag}")->typeSummaryString(),
              "    single value, boolean\n");
}

} // namespace
