#include "scenes/SceneCipher.h"

#include "scenes/SceneFileSettings.h"

#include <gcrypt.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace {

constexpr char kMarker = '\xC2';
constexpr qsizetype kBlock = 8;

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

// U+FFFD for every value that is not a Unicode scalar value; only a shift far outside 1..71
// gets there.
char32_t codePoint(qint64 w) {
    const bool scalar = w >= 0 && w <= 0x10FFFF && (w < 0xD800 || w > 0xDFFF);
    return scalar ? char32_t(w) : char32_t(0xFFFD);
}

// The value of each base64 character; kNotBase64 for every other byte, '=' included.
constexpr quint8 kNotBase64 = 0x80;
constexpr std::array<quint8, 256> kBase64Values = [] {
    std::array<quint8, 256> values{};
    values.fill(kNotBase64);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = quint8(i);
    return values;
}();

template <typename Char> bool isBase64Character(Char c) {
    const auto code = static_cast<std::make_unsigned_t<Char>>(c);
    return code == '=' || (code < 128 && kBase64Values[code] != kNotBase64);
}

// Decodes `n` base64 characters and "=" into `out` (which may be `in` itself) by Qt's strict
// rules: a multiple of four characters, "=" only as the last one or the last two, leftover
// bits ignored. The count of bytes written, or nothing.
std::optional<qsizetype> decodeStrict(const char* text, qsizetype n, char* out) {
    if (n % 4 != 0)
        return std::nullopt;
    const qsizetype padding = n == 0 || text[n - 1] != '=' ? 0 : text[n - 2] == '=' ? 2 : 1;
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    const char* const start = out;
    const qsizetype digits = n - padding;
    auto value = [&](qsizetype i) { return quint32(kBase64Values[in[i]]); };
    qsizetype i = 0;
    for (; i + 4 <= digits; i += 4) {
        const quint32 a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        if ((a | b | c | d) & kNotBase64)
            return std::nullopt; // an "=" before the end
        const quint32 group = a << 18 | b << 12 | c << 6 | d;
        *out++ = char(group >> 16);
        *out++ = char(group >> 8);
        *out++ = char(group);
    }
    const qsizetype left = digits - i;
    if (left > 0) {
        const quint32 a = value(i), b = value(i + 1), c = left == 3 ? value(i + 2) : 0;
        if ((a | b | c) & kNotBase64)
            return std::nullopt;
        *out++ = char(a << 2 | b >> 4);
        if (left == 3)
            *out++ = char((b & 0xF) << 4 | c >> 2);
    }
    return out - start;
}

// The characters to decode gathered in one pass into a buffer of the input's size (skipped
// when there is nothing to leave out, as in every file the writer makes), then decoded in
// place.
template <typename Char>
std::optional<QByteArray> decodeSkipping(const Char* text, qsizetype size) {
    QByteArray bytes;
    if constexpr (std::is_same_v<Char, char>) {
        // Text that decodes strictly as it is holds nothing to skip, so one pass is enough.
        bytes.resize(size / 4 * 3);
        if (const auto n = decodeStrict(text, size, bytes.data())) {
            bytes.truncate(*n);
            return bytes;
        }
    }
    const Char* const end = text + size;
    const Char* first = std::find_if_not(text, end, [](Char c) { return isBase64Character(c); });
    bytes.resize(size);
    char* out = std::copy(text, first, bytes.data());
    // Every character is written, and the next one overwrites it unless it was kept.
    for (const Char* c = first; c != end; ++c) {
        *out = char(*c);
        out += isBase64Character(*c);
    }
    const auto n = decodeStrict(bytes.constData(), out - bytes.constData(), bytes.data());
    if (!n)
        return std::nullopt;
    bytes.truncate(*n);
    return bytes;
}

// libgcrypt rather than OpenSSL: its x86-64 Triple-DES deciphers three blocks at once in CBC
// mode, 2.6 times OpenSSL's speed on this kind of machine, and an import deciphers every
// classroom it brings. ECB's blocks are CBC's with the previous cipher block xored back.
bool cipherLibraryReady() {
    static const bool ready = [] {
        if (!gcry_check_version(GCRYPT_VERSION))
            return false;
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    return ready;
}

struct HandleClose {
    void operator()(gcry_cipher_hd_t handle) const { gcry_cipher_close(handle); }
};
using CipherHandle = std::unique_ptr<std::remove_pointer_t<gcry_cipher_hd_t>, HandleClose>;

// One keyed handle per thread and mode, kept: keying Triple-DES is three DES key schedules,
// per file otherwise (an import checks thousands of classroom files).
gcry_cipher_hd_t keyedHandle(int mode) {
    thread_local CipherHandle handles[2];
    CipherHandle& handle = handles[mode == GCRY_CIPHER_MODE_CBC ? 1 : 0];
    if (handle || !cipherLibraryReady())
        return handle.get();
    gcry_cipher_hd_t opened = nullptr;
    if (gcry_cipher_open(&opened, GCRY_CIPHER_3DES, mode, 0) != 0)
        return nullptr;
    CipherHandle fresh(opened);
    const auto key = scenes::settings::sceneFileKey();
    if (gcry_cipher_setkey(fresh.get(), key.data(), key.size()) != 0)
        return nullptr;
    handle = std::move(fresh);
    return handle.get();
}

// `input` enciphered with PKCS#7 padding into `output` (input.size() + kBlock bytes); the
// count written, or nothing when the cipher is not there.
std::optional<qsizetype> encipherPadded(QByteArrayView input, char* output) {
    const gcry_cipher_hd_t handle = keyedHandle(GCRY_CIPHER_MODE_ECB);
    if (!handle)
        return std::nullopt;
    const qsizetype pad = kBlock - input.size() % kBlock;
    std::copy(input.begin(), input.end(), output);
    std::fill(output + input.size(), output + input.size() + pad, char(pad));
    const qsizetype size = input.size() + pad;
    if (gcry_cipher_encrypt(handle, output, size_t(size), nullptr, 0) != 0)
        return std::nullopt;
    return size;
}

// `input` deciphered into `output` (input.size() bytes at least); the count of good bytes, as
// OpenSSL's EVP counted them, which every stored file was read with: the whole blocks when a
// partial one is left over, else all but the padding, and all but the last block when the
// padding is wrong (another key, a damaged file).
qsizetype decipherPadded(QByteArrayView input, char* output) {
    const qsizetype whole = input.size() - input.size() % kBlock;
    const gcry_cipher_hd_t handle = keyedHandle(GCRY_CIPHER_MODE_CBC);
    if (whole == 0 || !handle)
        return 0;
    const std::array<unsigned char, kBlock> zeros{};
    if (gcry_cipher_setiv(handle, zeros.data(), zeros.size()) != 0 ||
        gcry_cipher_decrypt(handle, output, size_t(whole), input.data(), size_t(whole)) != 0)
        return 0;
    auto* out = reinterpret_cast<unsigned char*>(output);
    const auto* in = reinterpret_cast<const unsigned char*>(input.data());
    for (qsizetype i = kBlock; i < whole; ++i)
        out[i] ^= in[i - kBlock];
    if (whole != input.size())
        return whole;
    const unsigned pad = out[whole - 1];
    const bool padded =
        pad >= 1 && pad <= unsigned(kBlock) &&
        std::all_of(out + whole - pad, out + whole, [pad](unsigned char b) { return b == pad; });
    return padded ? whole - qsizetype(pad) : whole - kBlock;
}

// The deciphered bytes in a zero-filled work area of the input rounded up past the next
// multiple of 8, markers left in.
QByteArray decipherMarked(QByteArrayView cipher) {
    QByteArray work(cipher.size() + 2 * kBlock, Qt::Uninitialized);
    const qsizetype written = decipherPadded(cipher, work.data());
    // Only what the cipher reported counts; zeros after it, as in a fresh work area.
    std::fill(work.begin() + written, work.end(), '\0');
    work.truncate(cipher.size() + kBlock - cipher.size() % kBlock);
    return work;
}

QByteArray decipher(QByteArrayView cipher) {
    QByteArray work = decipherMarked(cipher);
    work.removeIf([](char b) { return b == kMarker; });
    return work;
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
    // A byte has 256 values: shift each once, and size the text once, two UTF-16 units per
    // byte only when some byte lands above U+FFFF.
    std::array<char32_t, 256> table{};
    bool wide = false;
    for (int b = 0; b < 256; ++b) {
        table[b] = codePoint(shifted(static_cast<unsigned char>(b), shift));
        wide = wide || table[b] > 0xFFFF;
    }
    QString result(wide ? 2 * size : size, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < size; ++i) {
        const char32_t c = table[static_cast<unsigned char>(value[i])];
        if (c > 0xFFFF) {
            *out++ = QChar::highSurrogate(c);
            *out++ = QChar::lowSurrogate(c);
        } else {
            *out++ = char16_t(c);
        }
    }
    result.truncate(out - reinterpret_cast<const char16_t*>(result.constData()));
    return result;
}

QString String_encrypt(QByteArrayView bytes) {
    const auto high = std::count_if(bytes.begin(), bytes.end(),
                                    [](char b) { return static_cast<unsigned char>(b) >= 0x80; });
    QByteArray marked(bytes.size() + high, Qt::Uninitialized);
    char* out = marked.data();
    for (const char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80)
            *out++ = kMarker;
        *out++ = b;
    }
    QByteArray cipher(marked.size() + kBlock, Qt::Uninitialized);
    const auto size = encipherPadded(marked, cipher.data());
    if (!size)
        return {};
    cipher.truncate(*size);
    return QString::fromLatin1(cipher.toBase64());
}

QByteArray String_decrypt(QStringView text) {
    return decipher(scenes::decodeBase64Skipping(text).value_or(QByteArray()));
}

namespace scenes {

QByteArray decipherCipherBytes(QByteArrayView cipher) {
    return decipherMarked(cipher);
}

std::optional<QByteArray> decodeShiftedBase64(QByteArray bytes, int shift) {
    // Each byte becomes the base64 character it shifts to, or '\0' (never base64) when the
    // text decoder would skip what it shifts to; a marker is always left out.
    std::array<char, 256> kept{};
    for (int b = 0; b < 256; ++b) {
        const char32_t c = codePoint(shifted(static_cast<unsigned char>(b), shift));
        kept[b] = b != static_cast<unsigned char>(kMarker) && c < 128 && isBase64Character(char(c))
                      ? char(c)
                      : '\0';
    }
    char* const start = bytes.data();
    char* out = start;
    for (const char b : std::as_const(bytes)) {
        const char c = kept[static_cast<unsigned char>(b)];
        *out = c;
        out += c != '\0';
    }
    const auto n = decodeStrict(start, out - start, start);
    if (!n)
        return std::nullopt;
    bytes.truncate(*n);
    return bytes;
}

std::optional<QByteArray> decodeBase64Skipping(QStringView text) {
    return decodeSkipping(text.utf16(), text.size());
}

std::optional<QByteArray> decodeBase64Skipping(QByteArrayView text) {
    return decodeSkipping(text.data(), text.size());
}

} // namespace scenes
