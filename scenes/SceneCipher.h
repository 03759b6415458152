#pragma once

// The cipher layers of a scene file: the byte shift, and Triple-DES (three-key, ECB, PKCS#7)
// with the 0xC2 marker byte before every byte of 0x80 or more, wrapped in base64.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// Adds `shift` to every byte (writing passes +S).
QByteArray caesarDataToData(const QByteArray& arrayInicial, int shift);

// Kept as the reference read path, which the tests hold the one-pass reader against.
// The first `size` bytes of `value`, each shifted and taken as one character (reading passes
// -S). Bytes below S wrap around to characters from U+FFB8 up, outside the base64 alphabet.
QString caesarDataToString(const QByteArray& value, qsizetype size, int shift);

// The marked bytes enciphered with the scene-file key, as base64. Empty only when the cipher
// itself fails (for example when the cipher library runs in a mode that forbids Triple-DES).
QString String_encrypt(QByteArrayView bytes);

// Kept as the reference read path, which the tests hold the one-pass reader against.
// The base64 text deciphered into a zero-filled work area of the input rounded up past the
// next multiple of 8, with every 0xC2 byte left out. Damaged input is not an error here: it
// leaves garbage or zeros that the later layers reject.
QByteArray String_decrypt(QStringView text);

namespace scenes {

// The Triple-DES layer of String_decrypt, on bytes already out of their base64: the work area
// with its 0xC2 markers still in, for decodeShiftedBase64 to pass over.
QByteArray decipherCipherBytes(QByteArrayView cipher);

// What decodeBase64Skipping(caesarDataToString(bytes without their 0xC2 markers, shift)) gives,
// worked out in place in one pass over the bytes.
std::optional<QByteArray> decodeShiftedBase64(QByteArray bytes, int shift);

// Standard base64 with every character outside the alphabet (line breaks, spaces, anything)
// skipped; nothing when what remains is not well-formed base64.
std::optional<QByteArray> decodeBase64Skipping(QStringView text);
std::optional<QByteArray> decodeBase64Skipping(QByteArrayView text);

} // namespace scenes
