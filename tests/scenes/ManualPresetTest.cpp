#include "SceneStoreFixture.h"

#include "scenes/ManualPresetJson.h"

#include <gtest/gtest.h>

namespace {

// Serves as the writer's expected output as well as a valid input, so its member order and spacing
// must match the writer exactly.
const QByteArray kPizarra =
    R"({"Name":"Pizarra","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":-120,"Pan":300,"Zoom":10})";

// `member` has to bring Tilt, Pan and Zoom, without a comma at the end; leave one out and the list
// is refused for that instead.
QByteArray withMember(const QByteArray& member) {
    return R"([{"Name":"A","DS_Path":"d","HID_Path":"h","HID_SerialNumber":"s",)" + member + "}]";
}

TEST(ManualPresetJson, WritesCompactMembersInFieldOrder) {
    EXPECT_EQ(scenesToJsonText({{"Pizarra", "", "", "", -120, 300, 10}}), '[' + kPizarra + ']');
    EXPECT_EQ(scenesToJsonText({}), "[]");
    EXPECT_EQ(
        scenesToJsonText({{"a", "", "", "", 0, 0, 0}, {"b", "", "", "", 1, 2, 3}}),
        R"([{"Name":"a","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":0,"Pan":0,"Zoom":0},)"
        R"({"Name":"b","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":1,"Pan":2,"Zoom":3}])");
}

TEST(ManualPresetJson, TextsAndExtremeNumbersComeBackUnchanged) {
    const QList<ManualPreset> presets{
        {QString::fromUtf8("Cañón de la sala ÁÉÍÓÚ ü"), "ds\\path", "hid \"x\" ]", "null",
         INT64_MIN, INT64_MAX, 0},
        {"", QString::fromUtf8("línea\nnueva\t\u0001/"), "", "", -1, 1, 42},
    };
    QString error;
    const auto back = scenesFromJsonText(scenesToJsonText(presets), error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, presets);
}

TEST(ManualPresetJson, EmptyArrayAndExtraMembers) {
    QString error;
    const auto empty = scenesFromJsonText("[]", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->isEmpty());

    const auto extra = scenesFromJsonText(
        R"([{"Extra":[1,{"a":null}],"Zoom":3,"Pan":2,"Tilt":1,"HID_SerialNumber":"s",)"
        R"("HID_Path":"h","DS_Path":"d","Name":"N","name":"other"}])",
        error);
    ASSERT_TRUE(extra) << error.toStdString();
    EXPECT_EQ(*extra, QList<ManualPreset>({{"N", "d", "h", "s", 1, 2, 3}}));
    EXPECT_EQ(
        scenesToJsonText(*extra),
        R"([{"Name":"N","DS_Path":"d","HID_Path":"h","HID_SerialNumber":"s","Tilt":1,"Pan":2,"Zoom":3}])");
}

// `text` is pasted into the JSON as it stands, so a string case brings its own quotes; no value
// means the list must be refused.
struct NumberCase {
    const char* text;
    std::optional<qint64> value;
};

class ManualPresetNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ManualPresetNumbers, OnlyWholeNumbersIn64BitsAreIntegers) {
    QString error;
    const auto presets = scenesFromJsonText(
        withMember(QByteArray(R"("Tilt":)") + GetParam().text + R"(,"Pan":0,"Zoom":0)"), error);
    if (GetParam().value) {
        ASSERT_TRUE(presets) << error.toStdString();
        EXPECT_EQ(presets->at(0).Tilt, *GetParam().value);
    } else {
        EXPECT_FALSE(presets);
        EXPECT_EQ(error, R"(scene 1: "Tilt" is not a 64-bit integer)");
    }
}

// 9223372036854775807 is the last value that fits, and one more is refused rather than clamped.
// 12.0 passes as 12 because only the value has to be whole, not the spelling.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualPresetNumbers,
    ::testing::Values(NumberCase{"9223372036854775807", INT64_MAX},
                      NumberCase{"-9223372036854775808", INT64_MIN},
                      NumberCase{"9223372036854775808", std::nullopt},
                      NumberCase{"1e40", std::nullopt}, NumberCase{"1.5", std::nullopt},
                      NumberCase{"-0.25", std::nullopt}, NumberCase{"12.0", 12},
                      NumberCase{R"("12")", std::nullopt}, NumberCase{"true", std::nullopt},
                      NumberCase{"null", std::nullopt}, NumberCase{"[1]", std::nullopt}));

struct BadListCase {
    QByteArray json;
    QString error;
};

class ManualPresetBadLists : public ::testing::TestWithParam<BadListCase> {};

TEST_P(ManualPresetBadLists, FailWholeWithTheReason) {
    QString error;
    EXPECT_FALSE(scenesFromJsonText(GetParam().json, error));
    EXPECT_EQ(error, GetParam().error);
}

// Scenes are counted from 1 and the first absent member in field order is named: {"Name":"B"}
// lacks six, and DS_Path is reported. A null is present but of the wrong type, so it is not called
// missing.
INSTANTIATE_TEST_SUITE_P(
    Table, ManualPresetBadLists,
    ::testing::Values(
        BadListCase{
            R"([{"name":"A","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":1,"Pan":2,"Zoom":3}])",
            R"(scene 1: "Name" is missing)"},
        BadListCase{R"([{"Name":"A","DS_Path":"","HID_Path":"","Tilt":1,"Pan":2,"Zoom":3}])",
                    R"(scene 1: "HID_SerialNumber" is missing)"},
        BadListCase{withMember(R"("Tilt":1,"Pan":2,"Zoom":3.5)"),
                    R"(scene 1: "Zoom" is not a 64-bit integer)"},
        BadListCase{
            R"([{"Name":null,"DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":1,"Pan":2,"Zoom":3}])",
            R"(scene 1: "Name" is not a string)"},
        BadListCase{
            R"([{"Name":7,"DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":1,"Pan":2,"Zoom":3}])",
            R"(scene 1: "Name" is not a string)"},
        // One bad record fails the list, wherever it stands.
        BadListCase{'[' + kPizarra + ',' + kPizarra + R"(,{"Name":"B"}])",
                    R"(scene 3: "DS_Path" is missing)"},
        BadListCase{'[' + kPizarra + ",[]]", "scene 2: not a JSON object"},
        BadListCase{kPizarra, "the scene list is not a JSON array"}));

TEST(ManualPresetJson, UnparsableTextGivesTheParserReason) {
    QString error;
    EXPECT_FALSE(scenesFromJsonText("[{", error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
