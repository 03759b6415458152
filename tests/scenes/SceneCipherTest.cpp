#include "scenes/SceneCipher.h"

#include "scenes/SceneFileSettings.h"

#include <QList>

#include <openssl/evp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <memory>
#include <random>
#include <vector>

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

struct ShiftBackCase {
    const char* what;
    QByteArray bytes;
    int shift;
    std::vector<char32_t> text; // code points
};

class ShiftBack : public ::testing::TestWithParam<ShiftBackCase> {};

// The reader's shift only ever gives base64 characters and filler near U+FFFF, but the text is
// built for any shift: above U+FFFF as surrogate pairs, every non-scalar value as U+FFFD.
TEST_P(ShiftBack, GivesOneCharacterPerByte) {
    const ShiftBackCase& c = GetParam();
    const QString text = caesarDataToString(c.bytes, c.bytes.size(), c.shift);
    const auto points = text.toUcs4();
    EXPECT_EQ(std::vector<char32_t>(points.begin(), points.end()), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShiftBack,
    ::testing::Values(
        ShiftBackCase{"base64_back", "\x79\x92\x99\xB2\x63", -56, {'A', 'Z', 'a', 'z', '+'}},
        ShiftBackCase{"filler_below_the_shift", {"\x00\x37\x38", 3}, -56, {0xFFC7, 0xFFFE, 0}},
        ShiftBackCase{
            "top_of_the_plane_and_the_wrap", {"\x00\x01\xFF", 3}, 65535, {0xFFFF, 1, 0xFF}},
        ShiftBackCase{"above_u_ffff", {"\x00\x01\xFF", 3}, 131071, {0x10000, 0x10001, 0x100FF}},
        ShiftBackCase{"last_code_point_and_past_it", {"\x00\x01", 2}, 1179646, {0x10FFFF, 0xFFFD}},
        ShiftBackCase{"surrogates", {"\x00\xFF\x00", 3}, 0xD800, {0xFFFD, 0xFFFD, 0xFFFD}},
        ShiftBackCase{"past_the_surrogates", {"\x00", 1}, 0xE000, {0xE000}},
        ShiftBackCase{"negative_after_the_wrap", {"\x00\xFF", 2}, -65536, {0xFFFD, 0xFE}},
        ShiftBackCase{"largest_shifts", {"\x00\xFF", 2}, INT_MAX, {0xFFFD, 0xFFFD}},
        ShiftBackCase{"smallest_shift", {"\x00\xFF", 2}, INT_MIN, {0xFFFD, 0xFFFD}}),
    [](const auto& info) { return std::string(info.param.what); });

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

// The keyed context is kept from text to text: what a damaged text left in it (a part block,
// a failed final block) must not reach the next one, in either direction.
TEST(TripleDesLayer, ATextAfterADamagedOneReadsWhole) {
    const QString text = String_encrypt("some scene text");
    for (int round = 0; round < 2; ++round) {
        String_decrypt(text.left(text.size() - 5));
        EXPECT_EQ(String_decrypt(text).left(15), QByteArray("some scene text"));
        EXPECT_EQ(String_encrypt("some scene text"), text);
    }
}

using OpenSslContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL's Triple-DES (ECB) under the scene files' key, one way, with or without padding.
OpenSslContext openSslTripleDes(bool encrypt, bool pad) {
    const auto key = scenes::settings::sceneFileKey();
    OpenSslContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EXPECT_EQ(EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(), nullptr,
                                encrypt ? 1 : 0),
              1);
    EVP_CIPHER_CTX_set_padding(context.get(), pad ? 1 : 0);
    return context;
}

// OpenSSL's EVP read every file stored so far: its count of good bytes (the whole blocks when
// a part block is left over, all but the padding, all but the last block when the padding is
// wrong), zeros after them in a work area one block longer than the cipher text, rounded.
QByteArray readAsOpenSslDid(const QByteArray& cipher) {
    const OpenSslContext context = openSslTripleDes(false, true);
    QByteArray work(cipher.size() + 16, '\0');
    auto* out = reinterpret_cast<unsigned char*>(work.data());
    int n = 0, last = 0;
    EVP_DecryptUpdate(context.get(), out, &n,
                      reinterpret_cast<const unsigned char*>(cipher.constData()),
                      int(cipher.size()));
    if (EVP_DecryptFinal_ex(context.get(), out + n, &last) != 1)
        last = 0;
    std::fill(work.begin() + n + last, work.end(), '\0');
    work.truncate(cipher.size() + 8 - cipher.size() % 8);
    return work;
}

// Plain blocks enciphered as they are, so that the padding can be any bytes.
QByteArray encipherUnpadded(const QByteArray& plain) {
    const OpenSslContext context = openSslTripleDes(true, false);
    QByteArray cipher(plain.size(), '\0');
    int n = 0;
    EVP_EncryptUpdate(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()));
    return cipher;
}

// Damaged, cut, foreign and good cipher texts read exactly as they always did, in every
// length around the block size and with every kind of bad padding.
TEST(TripleDesLayer, ReadsEveryCipherTextAsBefore) {
    std::mt19937 random(7);
    const auto noise = [&](int size) {
        QByteArray bytes(size, '\0');
        for (char& b : bytes)
            b = char(random());
        return bytes;
    };
    const QByteArray good = QByteArray::fromBase64(String_encrypt(noise(5000)).toLatin1());
    const struct {
        const char* what;
        QByteArray cipher;
    } cases[] = {
        {"empty", {}},
        {"part_block", noise(5)},
        {"one_block_of_noise", noise(8)},
        {"noise_in_blocks", noise(8 * 37)},
        {"good", good},
        {"good_and_a_part_block", good + noise(3)},
        {"good_cut_by_a_block", good.left(good.size() - 8)},
        {"good_cut_by_a_byte", good.left(good.size() - 1)},
        {"a_whole_block_of_padding", encipherUnpadded(QByteArray(8, '\x08'))},
        {"padding_of_one", encipherUnpadded("abcdefg\x01")},
        {"padding_of_zero", encipherUnpadded(QByteArray("abcdefg\0", 8))},
        {"padding_past_the_block", encipherUnpadded("abcdefg\x09")},
        {"padding_of_mixed_bytes", encipherUnpadded("abcdef\x02\x03")},
        {"padding_wrong_in_its_first_byte", encipherUnpadded("abcde\x02\x03\x03")},
    };
    for (const auto& c : cases) {
        for (int round = 0; round < 2; ++round) // the kept handle starts clean each time
            EXPECT_EQ(scenes::decipherCipherBytes(c.cipher), readAsOpenSslDid(c.cipher)) << c.what;
    }
    // What is written (ASCII, so without markers) reads back with OpenSSL too.
    const QByteArray plain = noise(1234).toBase64();
    const QByteArray cipher = QByteArray::fromBase64(String_encrypt(plain).toLatin1());
    EXPECT_EQ(readAsOpenSslDid(cipher).left(plain.size()), plain);
}

struct Base64Case {
    const char16_t* text;
    std::optional<QByteArray> bytes;
};

class Base64Skipping : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64Skipping, SkipsForeignCharactersButNotBrokenGroups) {
    EXPECT_EQ(scenes::decodeBase64Skipping(GetParam().text), GetParam().bytes);
}

// What the decoder must match: the characters kept, then Qt's strict decoding.
std::optional<QByteArray> qtStrictDecoding(const QByteArray& text) {
    QByteArray kept;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=')
            kept += c;
    if (kept.size() % 4 != 0)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(kept, QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(decoded.decoded) : std::nullopt;
}

// Every text of up to 7 characters over an alphabet with each kind of character: values with
// low bits set and clear, the padding, and one to skip.
TEST(Base64SkippingProperty, AgreesWithQtsStrictDecoding) {
    const QByteArray alphabet = "Ag/9= ";
    QByteArray text;
    std::function<void(int)> each = [&](int left) {
        ASSERT_EQ(scenes::decodeBase64Skipping(QByteArrayView(text)), qtStrictDecoding(text))
            << text.toStdString();
        ASSERT_EQ(scenes::decodeBase64Skipping(QString::fromLatin1(text)), qtStrictDecoding(text))
            << text.toStdString();
        if (left == 0)
            return;
        for (const char c : alphabet) {
            text.append(c);
            each(left - 1);
            text.chop(1);
        }
    };
    each(7);
}

// The reader's one-pass inner layer against the layers it stands for: markers removed, the
// shift back into text, then the skipping decoder. Random bytes, mostly ones that shift to
// base64 characters, with markers, zero filler and bytes that shift outside ASCII between them.
TEST(ShiftedBase64Property, AgreesWithTheLayersItReplaces) {
    std::mt19937 random(13);
    const QByteArray base64 = "AZaz09+/==";
    const QByteArray noise("\xC2\x00\xFF\x80\x20\x37", 6);
    for (const int shift : {-56, 0, 56, -65536, 131071, 0xD800}) {
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes;
            const int length = int(random() % 24);
            for (int i = 0; i < length; ++i) {
                const bool foreign = random() % 6 == 0;
                const char c = foreign ? noise[random() % noise.size()]
                                       : char(base64[random() % base64.size()] - shift);
                bytes.append(c);
            }
            QByteArray unmarked = bytes;
            unmarked.removeIf([](char b) { return b == '\xC2'; });
            const auto expected =
                scenes::decodeBase64Skipping(caesarDataToString(unmarked, unmarked.size(), shift));
            ASSERT_EQ(scenes::decodeShiftedBase64(bytes, shift), expected)
                << shift << " " << bytes.toHex().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Base64Skipping,
                         ::testing::Values(Base64Case{u"W10=", "[]"},
                                           Base64Case{u" W1\r\n0=\n", "[]"},
                                           Base64Case{u"W\uFFC710=\uFFFE\u00E9", "[]"},
                                           Base64Case{u"", ""}, Base64Case{u"W10", std::nullopt},
                                           Base64Case{u"W1=0", std::nullopt},
                                           Base64Case{u"QQ", std::nullopt}));

} // namespace
