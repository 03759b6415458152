#include "SceneStoreFixture.h"

#include "base/ConsoleLine.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneCipher.h"
#include "scenes/SceneFile.h"
#include "scenes/SceneFileSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <optional>

namespace {

const QString kClassroom = QStringLiteral("Presets/Centro A/Aula 1.presets");

const QList<ManualPreset> kAwkwardNames{
    {QString::fromUtf8("Pizarra"), "", "", "", -120, 300, 10},
    {QString::fromUtf8("Cañón ÁÉÍÓÚ ñ"), "DS", "HID", "SN-1", INT64_MIN, INT64_MAX, 0},
    {R"(cierra ] y "comillas" \ null)", "null", "]", "\\\"", 1, -1, 7},
    {"null", "", "", "", 0, 0, 0},
};

// What the Qt JSON parser says for a text, to compare with the line printed for it.
QString jsonError(const QByteArray& json) {
    QJsonParseError error;
    QJsonDocument::fromJson(json, &error);
    return error.errorString();
}

QString openError(const QString& path) {
    QFile file(path);
    EXPECT_FALSE(file.open(QIODevice::ReadOnly));
    return file.errorString();
}

class SceneFile : public SceneStoreTest {
protected:
    void SetUp() override {
        SceneStoreTest::SetUp();
        makeFolder("Presets/Centro A");
    }

    QList<ManualPreset> roundTrip(const QList<ManualPreset>& presets) {
        startCapture();
        PresetToFile(kClassroom, presets);
        auto back = FileToPreset(kClassroom);
        EXPECT_EQ(capturedLines(), QStringList());
        return back;
    }
};

TEST_F(SceneFile, RoundTripsKeepEveryFieldAndTheOrder) {
    EXPECT_EQ(roundTrip(kAwkwardNames), kAwkwardNames);
    EXPECT_EQ(roundTrip({}), QList<ManualPreset>());
    const QByteArray text = readBytes(kClassroom);
    // One ASCII line; the writer leaves no line break at the end.
    EXPECT_FALSE(text.contains('\n'));
    EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; }));
}

// A leading U+FEFF is dropped by one rule wherever it stands: written as bytes or as an
// escape, read by the fast reader or by Qt's (a repeated member sends a list there), and by
// the writer too, so that what is read writes and reads back the same.
TEST(SceneText, ALeadingByteOrderMarkIsDroppedOnEveryPath) {
    const QByteArray rest = R"(","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":0,)"
                            R"("Pan":0,"Zoom":0})";
    for (const QByteArray& mark :
         {QByteArray("\xEF\xBB\xBF"), QByteArray("\\ufeff"), QByteArray("\\ufeff\xEF\xBB\xBF")})
        for (const QByteArray& repeated : {QByteArray(), QByteArray(R"("Name":"x",)")}) {
            SCOPED_TRACE((mark + " " + repeated).toStdString());
            const QByteArray json = "[{" + repeated + "\"Name\":\"" + mark + "Vista" + rest + "]";
            QString error;
            const auto read = scenesFromJsonText(json, error);
            ASSERT_TRUE(read) << error.toStdString();
            EXPECT_EQ(read->value(0).Name, "Vista");
        }
    const ManualPreset typed{QString(QChar(0xFEFF)) + "Vista", "", "", "", 0, 0, 0};
    EXPECT_TRUE(sceneToJsonText(typed).startsWith(R"({"Name":"Vista")"));
}

TEST_F(SceneFile, EmptyListIsTheJsonArrayInBase64) {
    PresetToFile(kClassroom, {});
    const QByteArray deciphered = String_decrypt(QString::fromLatin1(readBytes(kClassroom)));
    const QString inner =
        caesarDataToString(deciphered, deciphered.size(), -scenes::settings::kShift);
    EXPECT_TRUE(inner.startsWith("W10="));
    EXPECT_EQ(scenes::decodeBase64Skipping(inner), QByteArray("[]"));
}

// The shift pushes base64 characters at or above 0x80 - S past 0x7F; those need the marker.
TEST_F(SceneFile, ShiftedTextWithHighBytesRoundTrips) {
    const QList<ManualPreset> presets{{"zzzz yyyy xxxx", "", "", "", 1, 2, 3}};
    const QByteArray shifted =
        caesarDataToData(scenesToJsonText(presets).toBase64(), scenes::settings::kShift);
    if (scenes::settings::kShift >= 6) {
        EXPECT_TRUE(std::any_of(shifted.begin(), shifted.end(),
                                [](char c) { return static_cast<unsigned char>(c) >= 0x80; }));
    }
    EXPECT_EQ(roundTrip(presets), presets);
}

// The expected file is built by an independent writer (Python and the openssl tool) from a
// JSON text written out by hand, so writer and reader cannot share a mistake in the format.
TEST_F(SceneFile, MatchesTheReferenceWriter) {
    struct Case {
        QList<ManualPreset> presets;
        QByteArray json;
    };
    const QList<Case> cases{
        {{}, "[]"},
        {{{"Pizarra", "", "", "", -120, 300, 10}},
         R"([{"Name":"Pizarra","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":-120,"Pan":300,"Zoom":10}])"},
        {{{QString::fromUtf8("Mesa ñ"), "a\\b", "", R"(x"]y)", 9223372036854775807, -5, 0},
          {"null", "", "", "", 0, 0, 1}},
         QByteArray(R"([{"Name":"Mesa )") + "\xC3\xB1" +
             R"(","DS_Path":"a\\b","HID_Path":"","HID_SerialNumber":"x\"]y","Tilt":9223372036854775807,"Pan":-5,"Zoom":0},)"
             R"({"Name":"null","DS_Path":"","HID_Path":"","HID_SerialNumber":"","Tilt":0,"Pan":0,"Zoom":1}])"},
    };
    for (const Case& c : cases) {
        PresetToFile(kClassroom, c.presets);
        const QByteArray expected = referenceSceneFile(c.json, defaultKeyHex());
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(readBytes(kClassroom), expected) << c.json.toStdString();
        writeBytes(kClassroom, expected);
        EXPECT_EQ(FileToPreset(kClassroom), c.presets);
    }
}

struct ReadCase {
    const char* name;
    QByteArray json; // given to the reference writer
    // The file's bytes made from the reference writer's text; that text itself when null.
    QByteArray (*file)(const QByteArray& reference);
    QList<ManualPreset> presets;
    QString line; // the one line printed, or empty for none
};

const ManualPreset kA{"A", "d", "h", "s", 1, 2, 3};
const QByteArray kAJson =
    R"({"Name":"A","DS_Path":"d","HID_Path":"h","HID_SerialNumber":"s","Tilt":1,"Pan":2,"Zoom":3})";
const QString kCantRead = QString::fromUtf8("cant read\u2026 ");

class SceneFileReader : public SceneFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SceneFileReader, ReadsWhatTheFileHolds) {
    const ReadCase& c = GetParam();
    const QByteArray reference =
        c.json.isEmpty() ? QByteArray() : referenceSceneFile(c.json, defaultKeyHex());
    const QByteArray file = c.file ? c.file(reference) : reference;
    writeBytes(kClassroom, file);
    startCapture();
    EXPECT_EQ(FileToPreset(kClassroom), c.presets);
    QStringList expected;
    if (!c.line.isEmpty())
        expected << c.line;
    // Every unreadable file with something in it is kept beside itself.
    if (!c.line.isEmpty() && !file.isEmpty())
        expected << "copy kept in " + inDocuments(kClassroom + ".damaged");
    EXPECT_EQ(capturedLines(), expected);
    if (expected.size() == 2) {
        EXPECT_EQ(readBytes(kClassroom + ".damaged"), file);
    }
}

QByteArray spreadOut(const QByteArray& text) {
    QByteArray spread;
    for (qsizetype i = 0; i < text.size(); ++i)
        spread += text[i] + QByteArray(i % 7 == 0 ? "\r\n" : i % 5 == 0 ? "  " : "");
    return "\n " + spread + "\n\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneFileReader,
    ::testing::Values(
        ReadCase{"plain", '[' + kAJson + ']', nullptr, {kA}, {}},
        ReadCase{"line_breaks_and_spaces", '[' + kAJson + ']', spreadOut, {kA}, {}},
        ReadCase{
            "null_text_member",
            R"([{"Name":"A","DS_Path":"d","HID_Path":null,"HID_SerialNumber":"s","Tilt":1,"Pan":2,"Zoom":3}])",
            nullptr,
            {{"A", "d", "", "s", 1, 2, 3}},
            {}},
        ReadCase{
            "null_number_member",
            R"([{"Name":"A","DS_Path":"d","HID_Path":"h","HID_SerialNumber":"s","Tilt":1,"Pan":null,"Zoom":3}])",
            nullptr,
            {},
            kCantRead + R"(scene 1: "Pan" is not a 64-bit integer)"},
        ReadCase{"characters_after_the_array",
                 '[' + kAJson + "]\n{garbage} ] null [",
                 nullptr,
                 {kA},
                 {}},
        ReadCase{"leading_brackets_and_no_closing_bracket", "]]  [" + kAJson, nullptr, {kA}, {}},
        ReadCase{
            "bracket_and_null_inside_strings",
            R"([{"Name":"x] \"]\\\" null","DS_Path":"null","HID_Path":"]","HID_SerialNumber":"\\","Tilt":1,"Pan":2,"Zoom":3}])",
            nullptr,
            {{R"(x] "]\" null)", "null", "]", "\\", 1, 2, 3}},
            {}},
        ReadCase{
            "other_members",
            R"([{"Zoom":3,"Extra":"x","Pan":2,"Tilt":1,"HID_SerialNumber":"s","HID_Path":"h","DS_Path":"d","Name":"A","n":{"k":1}}])",
            nullptr,
            {kA},
            {}},
        ReadCase{"one_bad_record",
                 '[' + kAJson + R"(,{"Name":"B"}])",
                 {},
                 {},
                 kCantRead + R"(scene 2: "DS_Path" is missing)"},
        ReadCase{"zero_bytes",
                 {},
                 [](const QByteArray&) { return QByteArray(); },
                 {},
                 kCantRead + jsonError("]")},
        // A cut inside a base64 group leaves no decodable cipher text at all.
        ReadCase{"cut_inside_a_group",
                 '[' + kAJson + ']',
                 [](const QByteArray& reference) { return reference.left(41); },
                 {},
                 kCantRead + jsonError("]")},
        ReadCase{"not_utf8",
                 {},
                 [](const QByteArray&) { return QByteArray("W10=\xFF\xFE"); },
                 {},
                 kCantRead + "the file is not UTF-8 text"},
        // Letters outside ASCII between the base64 characters are skipped like spaces, and a
        // sequence cut at the very end of the file has always been passed over.
        ReadCase{"accented_letters_in_the_file",
                 '[' + kAJson + ']',
                 [](const QByteArray& reference) {
                     return "\xC3\xA9" + reference.left(8) + "\xE2\x80\xA6" + reference.mid(8);
                 },
                 {kA},
                 {}},
        ReadCase{"utf8_cut_at_the_end_of_the_file",
                 '[' + kAJson + ']',
                 [](const QByteArray& reference) { return reference + "\xE2\x80"; },
                 {kA},
                 {}},
        // The JSON's own bytes: a leading byte-order mark is dropped, invalid sequences in a
        // name become U+FFFD.
        ReadCase{
            "byte_order_mark_before_the_json", "\xEF\xBB\xBF[" + kAJson + ']', nullptr, {kA}, {}},
        ReadCase{"invalid_utf8_in_a_name",
                 "[{\"Name\":\"M\xFF"
                 "a\xC3\",\"DS_Path\":\"d\",\"HID_Path\":\"h\",\"HID_SerialNumber\":\"s\",\"Tilt\":"
                 "1,\"Pan\":2,\"Zoom\":3}]",
                 nullptr,
                 {{QString::fromUtf8("M\uFFFDa\uFFFD"), "d", "h", "s", 1, 2, 3}},
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the damage lands in the cipher text decides which later layer gives up; what shows is
// an empty classroom and one "cant read…" line with a reason.
TEST_F(SceneFile, DamagedCipherTextReadsAsEmpty) {
    const QByteArray good = referenceSceneFile('[' + kAJson + ',' + kAJson + ']', defaultKeyHex());
    QByteArray flipped = good;
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    const QList<QByteArray> damaged{
        good.left(good.size() / 2 / 4 * 4),
        flipped,
        referenceSceneFile('[' + kAJson + ']', "00112233445566778899aabbccddeeff0011223344556677"),
    };
    for (const QByteArray& file : damaged) {
        writeBytes(kClassroom, file);
        startCapture();
        EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>());
        const QStringList lines = capturedLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines[0].startsWith(kCantRead)) << lines[0].toStdString();
        EXPECT_GT(lines[0].size(), kCantRead.size());
        EXPECT_TRUE(lines[1].startsWith("copy kept in ")) << lines[1].toStdString();
    }
}

// The classroom's next change rewrites its file; what the damaged file held must survive
// that, once, whatever the number of reads.
TEST_F(SceneFile, DamagedFileIsKeptBesideTheClassroom) {
    const QByteArray damaged = "W10=W10=not a scene file";
    writeBytes(kClassroom, damaged);
    ASSERT_TRUE(QFile::setPermissions(inDocuments(kClassroom),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    startCapture();
    EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>());
    EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>());
    const QStringList lines = capturedLines();
    EXPECT_EQ(lines.filter("copy kept in ").size(), 1) << lines.join('|').toStdString();
    // As readable as the file it keeps.
    EXPECT_EQ(QFile::permissions(inDocuments(kClassroom + ".damaged")),
              QFile::permissions(inDocuments(kClassroom)));
    PresetToFile(kClassroom, {kA});
    EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>{kA});
    EXPECT_EQ(readBytes(kClassroom + ".damaged"), damaged);

    writeBytes(kClassroom, "other damage");
    startCapture();
    FileToPreset(kClassroom);
    capturedLines();
    EXPECT_EQ(readBytes(kClassroom + ".damaged"), damaged);
    EXPECT_EQ(readBytes(kClassroom + ".damaged-2"), "other damage");
}

// A copy that cannot be written is said, leaves no half-written file, and the damaged file
// stays as it was.
TEST_F(SceneFile, CopyThatCannotBeWrittenIsSaid) {
    const QByteArray damaged(100, 'x');
    writeBytes(kClassroom, damaged);
    QStringList lines; // kept in memory: captured standard output is a file, and limited too
    {
        base::ScopedLineSink keep([&](const QString& line) { lines.append(line); });
        FileSizeLimit full(10);
        EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>());
    }
    ASSERT_EQ(lines.size(), 2) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[0].startsWith(kCantRead));
    EXPECT_EQ(lines[1], "cant keep a copy in " + inDocuments(kClassroom) +
                            ".damaged: " + QString::fromLocal8Bit(std::strerror(EFBIG)));
    EXPECT_EQ(readBytes(kClassroom), damaged);
    EXPECT_EQ(QDir(inDocuments("Presets/Centro A")).entryList(QDir::Files),
              QStringList({"Aula 1.presets"}));
}

// With every copy name taken by other damaged versions, the line says that no copy was kept.
TEST_F(SceneFile, NoFreeCopyNameIsSaid) {
    writeBytes(kClassroom + ".damaged", "version 1");
    for (int n = 2; n <= 99; ++n)
        writeBytes(kClassroom + ".damaged-" + QString::number(n),
                   "version " + QByteArray::number(n));
    writeBytes(kClassroom, "version 100");
    startCapture();
    EXPECT_EQ(FileToPreset(kClassroom), QList<ManualPreset>());
    EXPECT_EQ(capturedLines(), QStringList({kCantRead + jsonError("]") +
                                            "; no copy kept: " + inDocuments(kClassroom) +
                                            ".damaged to .damaged-99 are all taken"}));
    EXPECT_EQ(readBytes(kClassroom), "version 100");
}

TEST_F(SceneFile, UnreadablePathsPrintTheReason) {
    makeFolder("Presets/Centro A/Carpeta.presets");
    startCapture();
    EXPECT_EQ(FileToPreset("Presets/Centro A/Carpeta.presets"), QList<ManualPreset>());
    EXPECT_EQ(FileToPreset("Presets/Centro A/Falta.presets"), QList<ManualPreset>());
    EXPECT_EQ(capturedLines(),
              QStringList({kCantRead + openError(inDocuments("Presets/Centro A/Carpeta.presets")),
                           kCantRead + openError(inDocuments("Presets/Centro A/Falta.presets"))}));
}

TEST_F(SceneFile, WriteIntoMissingFolderCreatesNothing) {
    startCapture();
    const scenes::StoreResult result = PresetToFile("Presets/Centro B/Aula 1.presets", {kA});
    EXPECT_EQ(capturedLines(), QStringList({"cant write...", "No such file or directory"}));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason, "No such file or directory");
    EXPECT_FALSE(exists("Presets/Centro B"));
}

TEST_F(SceneFile, WriteOntoFolderLeavesItAsItWas) {
    makeFolder(kClassroom);
    writeBytes(kClassroom + "/inside", "kept");
    startCapture();
    EXPECT_FALSE(PresetToFile(kClassroom, {kA}));
    EXPECT_EQ(capturedLines(), QStringList({"cant write...", "Is a directory"}));
    EXPECT_EQ(readBytes(kClassroom + "/inside"), "kept");
    EXPECT_EQ(QDir(inDocuments("Presets/Centro A")).entryList(QDir::Files | QDir::Hidden),
              QStringList())
        << "a temporary was left";
}

// A full disk, made with a file size limit: the write fails part way, and the previous file
// must survive byte for byte rather than be replaced by the part that was written.
TEST_F(SceneFile, WriteCutShortLeavesThePreviousFile) {
    ASSERT_TRUE(PresetToFile(kClassroom, {kA}));
    const QByteArray previous = readBytes(kClassroom);
    const QList<ManualPreset> many(200, kA);

    std::optional<FileSizeLimit> full(std::in_place, 4096);
    startCapture();
    const scenes::StoreResult result = PresetToFile(kClassroom, many);
    const QStringList lines = capturedLines();
    full.reset();

    EXPECT_EQ(lines, QStringList({"cant write...", "File too large"}));
    EXPECT_EQ(result.reason, "File too large");
    EXPECT_EQ(readBytes(kClassroom), previous);
    EXPECT_EQ(QDir(inDocuments("Presets/Centro A")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"Aula 1.presets"}));
}

} // namespace
