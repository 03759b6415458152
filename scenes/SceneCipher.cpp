#include "scenes/SceneCipher.h"

#include "scenes/SceneFileSettings.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>

namespace {

constexpr char kMarker = '\xC2';
constexpr qsizetype kBlock = 8;

std::array<unsigned char, 24> sceneFileKey() {
    std::array<unsigned char, 24> key{};
    std::copy(scenes::settings::kKeyHead.begin(), scenes::settings::kKeyHead.end(), key.begin());
    std::copy(scenes::settings::kKeyTail.begin(), scenes::settings::kKeyTail.end(),
              key.begin() + scenes::settings::kKeyHead.size());
    return key;
}

// Shifted in 64 bits so that no shift overflows; the wrap-around by 65535 (not 65536) is what
// every existing scene file was written with.
qint64 shifted(unsigned char byte, int shift) {
    qint64 w = qint64(byte) + shift;
    if (w > 65535)
        w -= 65535;
    if (w < 0)
        w += 65535;
    return w;
}

bool isBase64Character(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
           c == u'+' || c == u'/';
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Runs the whole input through the cipher; `output` gets what it produced, also when it fails
// part way (a wrong key or a cut file only shows in the final block's padding).
bool runCipher(bool encrypt, QByteArrayView input, QByteArray& output) {
    output.clear();
    const auto key = sceneFileKey();
    CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede3_ecb(), nullptr, key.data(),
                                       nullptr, encrypt ? 1 : 0))
        return false;
    output.resize(input.size() + 2 * kBlock);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    qsizetype written = 0;
    bool ok = true;
    // EVP takes int lengths.
    for (qsizetype done = 0; ok && done < input.size();) {
        const int chunk = int(std::min<qsizetype>(input.size() - done, INT_MAX - 2 * kBlock));
        int n = 0;
        ok = EVP_CipherUpdate(context.get(), out + written, &n, in + done, chunk) == 1;
        written += n;
        done += chunk;
    }
    if (ok) {
        int n = 0;
        ok = EVP_CipherFinal_ex(context.get(), out + written, &n) == 1;
        written += n;
    }
    output.resize(written);
    return ok;
}

} // namespace

QByteArray caesarDataToData(const QByteArray& arrayInicial, int shift) {
    QByteArray result(arrayInicial.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < arrayInicial.size(); ++i)
        result[i] = char(shifted(static_cast<unsigned char>(arrayInicial[i]), shift));
    return result;
}

QString caesarDataToString(const QByteArray& value, qsizetype size, int shift) {
    size = std::clamp<qsizetype>(size, 0, value.size());
    QString result;
    result.reserve(size);
    for (qsizetype i = 0; i < size; ++i) {
        const qint64 w = shifted(static_cast<unsigned char>(value[i]), shift);
        // Only a shift far outside 1..71 reaches a surrogate or beyond U+10FFFF.
        const bool scalar = w <= 0x10FFFF && (w < 0xD800 || w > 0xDFFF);
        const char32_t c = scalar ? char32_t(w) : char32_t(0xFFFD);
        result.append(QString::fromUcs4(&c, 1));
    }
    return result;
}

QString String_encrypt(QByteArrayView bytes) {
    QByteArray marked;
    marked.reserve(bytes.size() + std::count_if(bytes.begin(), bytes.end(), [](char b) {
                       return static_cast<unsigned char>(b) >= 0x80;
                   }));
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            marked.append(kMarker);
        marked.append(b);
    }
    QByteArray cipher;
    if (!runCipher(true, marked, cipher))
        return {};
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray String_decrypt(QStringView text) {
    const QByteArray cipher = scenes::decodeBase64Skipping(text).value_or(QByteArray());
    QByteArray plain;
    runCipher(false, cipher, plain);
    QByteArray work(cipher.size() + kBlock - cipher.size() % kBlock, '\0');
    std::copy_n(plain.constData(), std::min(plain.size(), work.size()), work.data());
    work.removeIf([](char b) { return b == kMarker; });
    return work;
}

namespace scenes {

std::optional<QByteArray> decodeBase64Skipping(QStringView text) {
    QByteArray kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (isBase64Character(c.unicode()) || c == u'=')
            kept.append(char(c.unicode()));
    }
    // Qt's strict mode checks where "=" stands but accepts a missing or short last group.
    if (kept.size() % 4 != 0)
        return std::nullopt;
    auto decoded = QByteArray::fromBase64Encoding(kept, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    return std::move(decoded.decoded);
}

} // namespace scenes
