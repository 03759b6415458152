#include "SceneStoreFixture.h"

#include "scenes/ManualPresetJson.h"
#include "scenes/PlainPresetList.h"

#include <gtest/gtest.h>

namespace {

struct PlainCase {
    const char* what;
    QByteArray json;
    bool plain; // whether the quick reader takes it rather than leaving it to Qt's parser
};

// Supplies the four text members and a trailing comma, so `members` must not be empty and has to
// bring Tilt, Pan and Zoom for the record to be complete. The value "A" occurs once in the result,
// which lets rows swap just the name with replace().
QByteArray record(const QByteArray& members) {
    return R"({"Name":"A","DS_Path":"d","HID_Path":"h","HID_SerialNumber":"s",)" + members + "}";
}

QByteArray list(const QByteArray& members) {
    return '[' + record(members) + ']';
}

class PlainPresetList : public ::testing::TestWithParam<PlainCase> {};

// What the quick reader takes, Qt's parser must read to the very same records.
TEST_P(PlainPresetList, TakesOnlyWhatQtReadsTheSame) {
    const PlainCase& c = GetParam();
    const auto plain = scenes::readPlainSceneList(c.json);
    EXPECT_EQ(plain.has_value(), c.plain);
    if (!plain)
        return;
    QString error;
    const auto qt = scenesFromQtJson(c.json, error);
    ASSERT_TRUE(qt) << error.toStdString();
    EXPECT_EQ(*plain, *qt);
}

const QByteArray kNumbers = R"("Tilt":1,"Pan":2,"Zoom":3)";

INSTANTIATE_TEST_SUITE_P(
    Table, PlainPresetList,
    ::testing::Values(
        PlainCase{"empty_list", "[]", true},
        PlainCase{"blanks_of_every_kind", " \t\r\n[ \t\r\n] \n", true},
        PlainCase{"the_writers_own_list",
                  scenesToJsonText({{QString::fromUtf8("Cañón · \"x\" ]\\ \n\u0001"), "", "", "SN1",
                                     INT64_MIN, INT64_MAX, 0},
                                    {"b", "d", "h", "s", -1, 1, 42}}),
                  true},
        PlainCase{"escapes",
                  list(R"("Tilt":0,"Pan":0,"Zoom":0,"x":"\/\b\f\n\r\t\u00e9\ud83d\ude00\u0000")")
                      .replace(R"("Name":"A")", R"("Name":"\u0041\u00f1\ud83d\ude00\u0000\"")"),
                  true},
        PlainCase{"members_in_any_order_and_escaped_names",
                  R"([{"Zoom":3,"Pan":2,"Tilt":1,"HID_SerialNumber":"s","HID_Path":"h",)"
                  R"("DS_Path":"d","N\u0061me":"A","name":"other","extra":"x","more":7}])",
                  true},
        PlainCase{"minus_zero_and_the_64_bit_ends",
                  list(R"("Tilt":-0,"Pan":-9223372036854775808,"Zoom":9223372036854775807)"), true},
        PlainCase{"two_records", '[' + record(kNumbers) + " , " + record(kNumbers) + ']', true},
        PlainCase{"nothing", "", false}, PlainCase{"cut", "[{", false},
        PlainCase{"an_object", "{}", false}, PlainCase{"a_string", R"("x")", false},
        PlainCase{"a_number_in_the_list", "[1]", false},
        PlainCase{"a_list_in_the_list", "[[]]", false},
        PlainCase{"a_member_missing", list(R"("Tilt":1,"Pan":2)"), false},
        PlainCase{"an_empty_record", "[{}]", false},
        PlainCase{"a_fraction", list(R"("Tilt":1.0,"Pan":2,"Zoom":3)"), false},
        PlainCase{"an_exponent", list(R"("Tilt":1e2,"Pan":2,"Zoom":3)"), false},
        PlainCase{"above_64_bits", list(R"("Tilt":9223372036854775808,"Pan":2,"Zoom":3)"), false},
        PlainCase{"below_64_bits", list(R"("Tilt":-9223372036854775809,"Pan":2,"Zoom":3)"), false},
        PlainCase{"a_fraction_in_another_member", list(kNumbers + R"(,"x":0.5)"), false},
        PlainCase{"null", list(kNumbers + R"(,"x":null)"), false},
        PlainCase{"true", list(kNumbers + R"(,"x":true)"), false},
        PlainCase{"a_nested_list", list(kNumbers + R"(,"x":[1])"), false},
        PlainCase{"a_nested_object", list(kNumbers + R"(,"x":{})"), false},
        PlainCase{"a_repeated_member", list(kNumbers + R"(,"Name":"B")"), false},
        PlainCase{"a_number_for_a_text", list(kNumbers).replace(R"("A")", "5"), false},
        PlainCase{"a_text_for_a_number", list(R"("Tilt":"1","Pan":2,"Zoom":3)"), false},
        PlainCase{"a_byte_order_mark", "\xEF\xBB\xBF[]", false},
        PlainCase{"a_zero_byte_after_the_list", QByteArray("[]\0", 3), false},
        PlainCase{"a_zero_byte_in_a_text", QByteArray("[{\"Name\":\"\0\"}]", 14), false},
        PlainCase{"text_after_the_list", "[] x", false}, PlainCase{"two_lists", "[][]", false},
        PlainCase{"a_lone_surrogate", list(kNumbers).replace(R"("A")", R"("\ud800")"), false},
        PlainCase{"a_lone_low_surrogate", list(kNumbers).replace(R"("A")", R"("f\ude00")"), false},
        PlainCase{"a_lone_low_surrogate_in_another_member", list(kNumbers + R"(,"x":"\ude00")"),
                  true},
        PlainCase{"a_control_character", list(kNumbers).replace(R"("A")", "\"\x01\""), false},
        PlainCase{"invalid_utf8", list(kNumbers).replace(R"("A")", "\"\xC3\x28\""), false},
        PlainCase{"a_trailing_comma", "[" + record(kNumbers) + ",]", false},
        PlainCase{"a_single_quote", list(kNumbers).replace(R"("A")", "'A'"), false},
        PlainCase{"a_leading_plus", list(R"("Tilt":+1,"Pan":2,"Zoom":3)"), false},
        PlainCase{"a_leading_zero", list(R"("Tilt":01,"Pan":2,"Zoom":3)"), false}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
