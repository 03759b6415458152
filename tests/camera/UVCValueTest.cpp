/*
 * Checks how UVCValue turns text into packed field bytes and how those bytes are printed, copied
 * and compared. A type string or a list of component types gives the layout, a value made from
 * that type holds the bytes, and scanCString fills them after applying whatever minimum, maximum,
 * step and default the caller hands over. The scan tests are tables whose rows get a fresh value,
 * so no row sees what an earlier one wrote. Many rows also compare the complete text captured from
 * stderr, which makes the wording and order of the diagnostics part of the contract. The expected
 * bytes are written lowest first, so the tests assume a little-endian host.
 */
#include "camera/UVCValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

// Builds a value by writing the bytes directly, without the scanner, so limits and expected values
// don't depend on the code being tested. The list may be shorter than the type but not longer:
// past the last field pointerToFieldAtIndex returns null, and the pointer is used here unchecked.
std::shared_ptr<UVCValue> valueOf(const std::shared_ptr<UVCType>& type,
                                  std::initializer_list<int64_t> fields) {
    auto value = UVCValue::uvcValueWithType(type);
    uint64_t index = 0;
    for (int64_t field : fields) {
        const size_t size = UVCTypeComponentByteSize(type->fieldTypeAtIndex(index));
        // Stores the low bytes first and drops what doesn't fit the field. The conversion to
        // unsigned makes the shift of a negative number well defined: -1000 in an S4 field is
        // 0xFFFFFC18 and is stored as 18 FC FF FF.
        for (size_t i = 0; i < size; ++i)
            value->pointerToFieldAtIndex(index)[i] = uint8_t(uint64_t(field) >> (8 * i));
        ++index;
    }
    return value;
}

// Copies exactly four bytes, so it fits S4 fields and nothing narrower. memcpy is used because the
// field pointer points into a byte buffer and carries no promise of alignment for an int32_t.
int64_t signedField(UVCValue& value, uint64_t index) {
    int32_t field;
    std::memcpy(&field, value.pointerToFieldAtIndex(index), sizeof field);
    return field;
}

// The pan-tilt control of the examples: pan -1000 to 1000, tilt -500 to 500, step 100.
struct PanTilt {
    // Has to stay the first member: members are initialised in declaration order, and the four
    // values below are built from this type.
    std::shared_ptr<UVCType> type = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    std::shared_ptr<UVCValue> minimum = valueOf(type, {-1000, -500});
    std::shared_ptr<UVCValue> maximum = valueOf(type, {1000, 500});
    std::shared_ptr<UVCValue> stepSize = valueOf(type, {100, 100});
    std::shared_ptr<UVCValue> defaultValue = valueOf(type, {300, -300});
};

struct PanTiltScan {
    const char* text;
    bool scanned;
    int64_t pan, tilt;    // when scanned
    const char* warnings; // printed with flags 1
};

// A fraction is placed in the range first and rounded to the step afterwards. For tilt, 0.25 gives
// -500 + 0.25 * 1000 = -250, which rounds toward zero to -200. Likewise -5000 is first clamped to
// -1000, which is already a multiple of 100.
TEST(UVCValueScan, PanTiltExamples) {
    // The failing rows also fix where a scan stops. In "{pan=x,tilt=x}" the first bad value ends
    // it, so there is one scan warning and both fields count as not provided. An undefined name
    // ends it without that count. A name runs up to the '=', so the blank in 'pan ' belongs to it.
    // Too few in-order values, or no braces around two fields, fail without a message.
    const PanTiltScan cases[] = {
        // Step rounding: positive numbers to the nearest multiple, negative toward zero.
        {"{40,60}", true, 0, 100, ""},
        {"{150,-170}", true, 200, -100, ""},
        {"{-150,-149}", true, -100, -100, ""},
        // Clamping before rounding; named fields in any order and any case.
        {"{pan=5000,tilt=0}", true, 1000, 0, ""},
        {"{ TILT=-250, Pan=-5000 }", true, -1000, -200, ""},
        // Fractions of the range; an exponent makes a number floating-point.
        {"{0.5,0.25}", true, 0, -200, ""},
        {"{-1e0,2e0}", true, -1000, 500, ""},
        // Hexadecimal and octal, runs of commas, values after the last field ignored.
        {"{0x64,-0144}", true, 100, -100, ""},
        {"{100,,200}", true, 100, 200, ""},
        {"{100 200 300}", true, 100, 200, ""},
        // Keywords, whole and per field.
        {"default", true, 300, -300, ""},
        {"  MAXIMUM", true, 1000, 500, ""},
        {"{default,minimum}", true, 300, -500, ""},
        // Failures.
        {"{pan=300}", false, 0, 0, "WARNING: 1 named field was not provided\n"},
        {"{pan=x,tilt=x}", false, 0, 0,
         "WARNING: Unable to scan integer value at 'x,tilt=x}'\n"
         "WARNING: 2 named fields were not provided\n"},
        {"{pan = 1, tilt = 2}", false, 0, 0,
         "WARNING: Field name 'pan ' not defined for this type\n"},
        {"{pan=1,zoom=2}", false, 0, 0, "WARNING: Field name 'zoom' not defined for this type\n"},
        {"{40}", false, 0, 0, ""},
        {"{+-5,0}", false, 0, 0, ""},
        {"{1.2.3,0}", false, 0, 0, ""},
        {"40,60", false, 0, 0, ""},
        {"", false, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        PanTilt control;
        auto value = UVCValue::uvcValueWithType(control.type);
        // GoogleTest allows one stderr capture at a time, so each pass has to end its own with
        // GetCapturedStderr before the next begins.
        testing::internal::CaptureStderr();
        const bool scanned = value->scanCString(c.text, kUVCPrintWarnings, control.minimum.get(),
                                                control.maximum.get(), control.stepSize.get(),
                                                control.defaultValue.get());
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings);
        EXPECT_EQ(scanned, c.scanned);
        // The zeros in the failing rows are fillers. What a failed scan leaves in the buffer is
        // not checked here.
        if (scanned) {
            EXPECT_EQ(signedField(*value, 0), c.pan);
            EXPECT_EQ(signedField(*value, 1), c.tilt);
        }
    }
}

// In flags, bit 1 lets the WARNING lines through and bit 2 the INFO lines, so 3 prints both and 0
// prints nothing. The flags change the output but not the result: "default" fails with each of the
// four.
struct ZoomScan {
    const char* text;
    int flags;
    bool scanned;
    uint16_t zoom;
    const char* printed;
};

// "{U2}" with minimum 0, maximum 16384, step 1, and no default.
TEST(UVCValueScan, ZoomExamples) {
    const ZoomScan cases[] = {
        {"{120}", 1, true, 120, ""},
        {"120", 1, true, 120, ""},
        {"  120", 1, true, 120, ""},
        {"20000", 1, true, 16384, ""},
        {"0x10", 1, true, 16, ""},
        {"010", 1, true, 8, ""},
        {"-1", 1, true, 16384, ""}, // 65535 at 16 bits, above the maximum
        {"0.5", 1, true, 8192, ""},
        {"1.5", 1, true, 16384, ""},
        {"-.25", 1, true, 0, ""},
        {"abc", 1, false, 0, "WARNING: Unable to scan integer value at 'abc'\n"},
        {"{120}", 3, true, 120,
         "INFO: Using in-order field assignments\n"
         "INFO: Processing substring '120}'\n"
         "INFO: Defaulting to integer value at '120}'\n"
         "INFO: Successfully scanned all fields for this type\n"},
        {"maximum", 3, true, 16384,
         "INFO: Copying maximum value provided by this control\n"
         "INFO: Maximum value requested\n"
         "INFO: Successfully scanned all fields for this type\n"},
        {"0.5", 3, true, 8192,
         "INFO: Floating-point value detected at '0.5'\n"
         "INFO: Successfully scanned all fields for this type\n"},
        // The keyword is handled twice: by the whole-value scanner, then by the field's.
        {"default", 3, false, 0,
         "WARNING: No default value provided by this control\n"
         "INFO: Default value requested\n"
         "WARNING: Default value requested, none provided by control\n"},
        {"default", 2, false, 0, "INFO: Default value requested\n"},
        {"default", 1, false, 0,
         "WARNING: No default value provided by this control\n"
         "WARNING: Default value requested, none provided by control\n"},
        {"default", 0, false, 0, ""},
        {"{pan=1}", 3, false, 0,
         "INFO: Using named-value field assignments\n"
         "INFO: Processing substring 'pan=1}'\n"
         "WARNING: Field name 'pan' not defined for this type\n"},
    };
    const auto type = UVCType::uvcTypeWithCString("{U2}");
    const auto minimum = valueOf(type, {0}), maximum = valueOf(type, {16384}),
               stepSize = valueOf(type, {1});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " flags " + std::to_string(c.flags));
        auto value = UVCValue::uvcValueWithType(type);
        testing::internal::CaptureStderr();
        // The null default is what makes the "default" rows fail. The keyword is still recognised,
        // so the messages speak of a missing default and not of an unreadable integer.
        const bool scanned = value->scanCString(c.text, c.flags, minimum.get(), maximum.get(),
                                                stepSize.get(), nullptr);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed);
        EXPECT_EQ(scanned, c.scanned);
        if (scanned) {
            // A single field prints as a bare number, without name or braces, so it can be
            // compared with the plain decimal text.
            EXPECT_EQ(value->stringValue(), std::to_string(c.zoom));
        }
    }
}

// One field, no range or step: what %i consumes and the width each component is read at.
TEST(UVCValueScan, FieldScannerConsumesAndReadsAtItsWidth) {
    const struct {
        const char* text;
        UVCTypeComponentType type;
        const char* printed;
        size_t consumed;
    } cases[] = {
        {" 0x1F,2}", kUVCTypeComponentTypeUInt16, "31", 5},
        {"010}", kUVCTypeComponentTypeUInt16, "8", 3},
        {"+7 tail", kUVCTypeComponentTypeSInt32, "7", 2},
        {"-0x10", kUVCTypeComponentTypeSInt32, "-16", 5},
        {"yes", kUVCTypeComponentTypeBoolean, "true", 1},
        {"false,1", kUVCTypeComponentTypeBoolean, "false", 5},
        {"200", kUVCTypeComponentTypeSInt8, "127", 3},    // read at 16 bits, then clamped
        {"40000", kUVCTypeComponentTypeSInt8, "-128", 5}, // -25536 at 16 bits
        {"300", kUVCTypeComponentTypeUInt8, "44", 3},     // 8 bits, not clamped
        {"40000", kUVCTypeComponentTypeSInt16, "32767", 5},
        {"-1", kUVCTypeComponentTypeUInt32, "4294967295", 2},
        {"99999999999999999999", kUVCTypeComponentTypeSInt64, "9223372036854775807", 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const char* names[] = {"x"};
        const auto type = UVCType::uvcTypeWithFieldCount(1, names, &c.type);
        // Eight bytes hold the widest component in the table. Narrower ones use just the front of
        // the buffer.
        uint8_t field[8] = {};
        size_t consumed = 0;
        ASSERT_TRUE(UVCTypeComponentTypeScanf(c.text, c.type, field, 0, nullptr, nullptr, nullptr,
                                              nullptr, &consumed));
        // Printing through a type of the same component lets one text column serve all widths and
        // signs.
        EXPECT_EQ(type->stringFromBuffer(field), c.printed);
        EXPECT_EQ(consumed, c.consumed);
    }
}

// A fraction is a position between minimum and maximum, so without those two it has no value and
// the scan has to fail. Plain integers need no range and are still accepted.
TEST(UVCValueScan, WithoutARangeFractionsFailAndIntegersKeepTheirWidth) {
    const auto type = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    auto value = UVCValue::uvcValueWithType(type);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(value->scanCString("{0.5,0}", 3));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "INFO: Using in-order field assignments\n"
              "INFO: Processing substring '0.5,0}'\n"
              "INFO: Floating-point value detected at '0.5,0}'\n"
              "WARNING: No value range provided by control, floating-point input not "
              "available\n");

    // Signed fields are read wider and then clamped to their own range.
    ASSERT_TRUE(value->scanCString("{3000000000,-3000000000}", 1));
    EXPECT_EQ(value->stringValue(), "{pan=2147483647,tilt=-2147483648}");
}

// Rounding up to the next multiple must not wrap around the reading width.
TEST(UVCValueScan, StepRoundingNeverWraps) {
    const struct {
        const char* typeString;
        const char* text;
        int64_t step;
        const char* printed;
    } cases[] = {
        {"{U2}", "15", 10, "20"},
        {"{U2}", "14", 10, "10"},
        {"{U2}", "65535", 10, "65530"},
        {"{S1}", "32767", 100, "127"},
        {"{S8}", "9223372036854775807", 10, "9223372036854775800"},
        {"{U8}", "-1", 10, "18446744073709551610"},
        {"{U1}", "0.999", 10, "250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typeString) + " " + c.text);
        const auto type = UVCType::uvcTypeWithCString(c.typeString);
        auto value = UVCValue::uvcValueWithType(type);
        const auto step = valueOf(type, {c.step});
        const auto low = valueOf(type, {0});
        auto high = valueOf(type, {255});
        // Only the row with a fraction gets a range. With a maximum of 255 the large integers
        // would be clamped before rounding and never come near the edge of their width, and in the
        // S1 row the byte for 255 would read as -1.
        const bool fraction = std::strchr(c.text, '.') != nullptr;
        ASSERT_TRUE(value->scanCString(c.text, 1, fraction ? low.get() : nullptr,
                                       fraction ? high.get() : nullptr, step.get()));
        EXPECT_EQ(value->stringValue(), c.printed);
    }
}

// A warning doesn't have to mean failure: 7 is reported as an invalid boolean, yet it is stored as
// true and the scan goes on to the speed. In the "yes" row the leftover 'e' is taken for an
// exponent, so the speed counts as floating-point and fails for want of a range.
TEST(UVCValueScan, BooleanFields) {
    const auto type = UVCType::uvcTypeWithCString("{S1 zoom; B digital-zoom; U1 speed}");
    const struct {
        const char* text;
        bool scanned;
        const char* printed;  // when scanned
        const char* warnings; // with flags 1
    } cases[] = {
        {"{-1,true,5}", true, "{zoom=-1,digital-zoom=true,speed=5}", ""},
        {"{1,false,2}", true, "{zoom=1,digital-zoom=false,speed=2}", ""},
        {"{1,F,2}", true, "{zoom=1,digital-zoom=false,speed=2}", ""},
        {"{1,7,2}", true, "{zoom=1,digital-zoom=true,speed=2}",
         "WARNING: Invalid boolean value at '7,2}'\n"},
        // "yes" consumes only its "y"; the speed's text then begins with "es".
        {"{1,yes,3}", false, "",
         "WARNING: No value range provided by control, floating-point input not "
         "available\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = UVCValue::uvcValueWithType(type);
        testing::internal::CaptureStderr();
        EXPECT_EQ(value->scanCString(c.text, 1), c.scanned);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warnings);
        if (c.scanned) {
            EXPECT_EQ(value->stringValue(), c.printed);
        }
    }
}

// Fields are packed without padding, so in "{U4 a; S8 b}" the 8-byte field starts at offset 4. A
// negative example: E0 E3 FF FF is 0xFFFFE3E0, which is -7200 as a signed 32-bit number. A boolean
// is true for 0x02 as well as 0x01.
TEST(UVCValuePrint, PrintedForms) {
    const struct {
        const char* typeString;
        std::vector<uint8_t> bytes;
        std::optional<std::string> printed;
    } cases[] = {
        {"{S4 pan; S4 tilt}", {0x10, 0x0E, 0, 0, 0xE0, 0xE3, 0xFF, 0xFF}, "{pan=3600,tilt=-7200}"},
        {"{U2}", {0x78, 0x00}, "120"},
        {"{B}", {0x02}, "true"},
        {"{B}", {0x00}, "false"},
        {"{S1 zoom; B digital-zoom; U1 speed}",
         {0xFF, 0x01, 0x05},
         "{zoom=-1,digital-zoom=true,speed=5}"},
        {"{U1 a; S1 b; U2 c; S2 d}",
         {0xFF, 0x80, 0xFF, 0xFF, 0x00, 0x80},
         "{a=255,b=-128,c=65535,d=-32768}"},
        {"{U4 a; S8 b}",
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0x80},
         "{a=4294967295,b=-9223372036854775808}"},
        {"{U8}", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "18446744073709551615"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeString);
        const auto type = UVCType::uvcTypeWithCString(c.typeString);
        // Stops the test before stringFromBuffer, which gets no length, could read beyond the
        // row's bytes.
        ASSERT_EQ(type->byteSize(), c.bytes.size());
        EXPECT_EQ(type->stringFromBuffer(c.bytes.data()), c.printed);
    }
}

// An invalid component takes up no bytes, so c is read from the second byte, 0x07, directly after
// a. A type whose one field is invalid yields no string at all, whereas a type without fields
// yields "{}".
TEST(UVCValuePrint, InvalidComponentsPrintNothing) {
    const char* names[] = {"a", "b", "c"};
    const UVCTypeComponentType types[] = {kUVCTypeComponentTypeSInt8, kUVCTypeComponentTypeInvalid,
                                          kUVCTypeComponentTypeUInt8};
    const uint8_t bytes[] = {0xFE, 0x07};
    EXPECT_EQ(UVCType::uvcTypeWithFieldCount(3, names, types)->stringFromBuffer(bytes),
              "{a=-2,c=7}");
    EXPECT_EQ(UVCType::uvcTypeWithFieldCount(1, names + 1, types + 1)->stringFromBuffer(bytes),
              std::nullopt);
    EXPECT_EQ(UVCType::uvcTypeWithFieldCount(0, nullptr, nullptr)->stringFromBuffer(bytes), "{}");
}

// Equality and copying go by component types, not by field names: {x, y} copies into {pan, tilt}
// and then compares equal, and the target keeps its own names. Copying from a value of a different
// layout changes nothing.
TEST(UVCValueObject, FieldsCopiesAndEquality) {
    EXPECT_EQ(UVCValue::uvcValueWithType(nullptr), nullptr);
    const auto type = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    auto value = UVCValue::uvcValueWithType(type);
    EXPECT_EQ(value->byteSize(), 8u);
    EXPECT_EQ(value->stringValue(), "{pan=0,tilt=0}");
    // Tilt follows the 4-byte pan, hence the offset of 4. Lookup by name ignores case.
    EXPECT_EQ(value->pointerToFieldAtIndex(1), value->valuePtr() + 4);
    EXPECT_EQ(value->pointerToFieldAtIndex(2), nullptr);
    EXPECT_EQ(value->pointerToFieldWithName("TILT"), value->valuePtr() + 4);
    EXPECT_EQ(value->pointerToFieldWithName("zoom"), nullptr);

    const auto other = valueOf(UVCType::uvcTypeWithCString("{S4 x; S4 y}"), {1, 2});
    EXPECT_FALSE(value->isEqual(other.get()));
    value->copyValue(*other);
    EXPECT_TRUE(value->isEqual(other.get()));
    EXPECT_EQ(value->stringValue(), "{pan=1,tilt=2}");

    const auto zoom = valueOf(UVCType::uvcTypeWithCString("{U2}"), {7});
    value->copyValue(*zoom);
    EXPECT_EQ(value->stringValue(), "{pan=1,tilt=2}");
    EXPECT_FALSE(value->isEqual(zoom.get()));
    EXPECT_FALSE(value->isEqual(nullptr));
    EXPECT_TRUE(value->isEqual(value.get()));
}

// A 2-byte limit can't supply bounds for two 4-byte fields, so the scan is refused before it could
// read past the limit's end. The second scan shows that the text itself was acceptable.
TEST(UVCValueObject, ScanRefusesLimitsOfAnotherType) {
    const auto type = UVCType::uvcTypeWithCString("{S4 pan; S4 tilt}");
    auto value = UVCValue::uvcValueWithType(type);
    const auto shortLimit = valueOf(UVCType::uvcTypeWithCString("{U2}"), {0});
    EXPECT_FALSE(value->scanCString("{1,2}", 1, shortLimit.get(), nullptr));
    EXPECT_TRUE(value->scanCString("{1,2}", 1));
}

// The flag is a state, not a counter: after two calls toward USB order, one call back is enough to
// return to host order with the number intact, 0x1234 being 4660. USB order is little-endian, so
// on a little-endian host the flag is the sole visible change.
TEST(UVCValueObject, ByteOrderFlag) {
    auto value = valueOf(UVCType::uvcTypeWithCString("{U2}"), {0x1234});
    EXPECT_FALSE(value->isSwappedToUSBEndian());
    value->byteSwapHostToUSBEndian();
    EXPECT_TRUE(value->isSwappedToUSBEndian());
    value->byteSwapHostToUSBEndian();
    value->byteSwapUSBToHostEndian();
    EXPECT_FALSE(value->isSwappedToUSBEndian());
    EXPECT_EQ(value->stringValue(), "4660");
}

TEST(UVCValueObject, DescriptionShowsTheBytesInHex) {
    auto value = valueOf(UVCType::uvcTypeWithCString("{U2}"), {120});
    char address[32];
    // How %p looks depends on the C library, so the expected address is formatted the same way
    // instead of being spelled out.
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(value.get()));
    EXPECT_EQ(value->description(), std::string("UVCValue@") + address + " { type: " +
                                        value->valueType()->description() + "; bytes: [78:00] }");
}

} // namespace
