#include "scenes/SceneCipher.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CaesarShift, WrapsBy65535InBothDirections) {
    EXPECT_EQ(caesarDataToData("AZaz09+/=", 56),
              QByteArray("\x79\x92\x99\xB2\x68\x71\x63\x67\x75"));
    EXPECT_EQ(caesarDataToData(QByteArray("\x79\x92"), -56), "AZ");
    EXPECT_EQ(caesarDataToString(QByteArray("\x79\x92\x99\xB2", 4), 4, -56), "AZaz");
    // Filler bytes below the shift wrap to the top of the Basic Multilingual Plane.
    const QString filler = caesarDataToString(QByteArray("\x00\x37\x38", 3), 3, -56);
    ASSERT_EQ(filler.size(), 3);
    EXPECT_EQ(filler[0].unicode(), 0xFFC7); // 0 - 56 + 65535
    EXPECT_EQ(filler[1].unicode(), 0xFFFE);
    EXPECT_EQ(filler[2], u'\0');
    // Only the leading `size` bytes count.
    EXPECT_EQ(caesarDataToString("abcdef", 2, 0), "ab");
    EXPECT_EQ(caesarDataToString("abc", 10, 0), "abc");
}

// Bytes of 0x80 or more each gain a marker before padding; the reader removes them again.
TEST(TripleDesLayer, MarksHighBytesAndRoundTrips) {
    for (const QByteArray& plain : {QByteArray(), QByteArray("abc"), QByteArray("12345678"),
                                    QByteArray("\x80\xFF\xC1\x7F"
                                               "abcdefgh",
                                               12)}) {
        const auto high = std::count_if(plain.begin(), plain.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        });
        const QString text = String_encrypt(plain);
        const QByteArray cipher = QByteArray::fromBase64(text.toLatin1());
        const qsizetype marked = plain.size() + high;
        EXPECT_EQ(cipher.size(), marked - marked % 8 + 8) << plain.toHex().toStdString();

        // The work area is one block longer than the cipher text and keeps its zero filler
        // after the deciphered text; the markers are gone.
        QByteArray back = String_decrypt(text);
        EXPECT_EQ(back.size(), cipher.size() + 8 - high);
        EXPECT_EQ(back.left(plain.size()), plain);
        EXPECT_TRUE(
            std::all_of(back.begin() + plain.size(), back.end(), [](char c) { return c == 0; }));
    }
}

TEST(TripleDesLayer, DamagedTextIsNotAnError) {
    EXPECT_EQ(String_decrypt(u""), QByteArray(8, '\0'));
    EXPECT_EQ(String_decrypt(u"not base64!"), QByteArray(8, '\0'));
    const QString text = String_encrypt("some scene text");
    EXPECT_EQ(String_decrypt(text.left(text.size() - 4)).size(), 16);
}

struct Base64Case {
    const char16_t* text;
    std::optional<QByteArray> bytes;
};

class Base64Skipping : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Skipping, SkipsForeignCharactersButNotBrokenGroups) {
    EXPECT_EQ(scenes::decodeBase64Skipping(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, Base64Skipping,
                         ::testing::Values(Base64Case{u"W10=", "[]"},
                                           Base64Case{u" W1\r\n0=\n", "[]"},
                                           Base64Case{u"W\uFFC710=\uFFFE\u00E9", "[]"},
                                           Base64Case{u"", ""}, Base64Case{u"W10", std::nullopt},
                                           Base64Case{u"W1=0", std::nullopt},
                                           Base64Case{u"QQ", std::nullopt}));

} // namespace
