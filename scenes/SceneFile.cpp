#include "scenes/SceneFile.h"

#include "scenes/ConsoleLine.h"
#include "scenes/Documents.h"
#include "scenes/SceneCipher.h"
#include "scenes/SceneFileSettings.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <cstring>

namespace {

// A null outside a string becomes "" so that a null text member reads as empty, and the text
// is cut after the top-level array; a "]" or "null" inside a string literal stays. One pass
// into a buffer of the input's size: "null" -> "" only shrinks, and one "]" is added.
QByteArray repairJson(const QByteArray& json) {
    const char* in = json.constData();
    const char* const end = in + json.size();
    while (in != end && *in == ']')
        ++in;
    QByteArray repaired(end - in + 1, Qt::Uninitialized);
    char* out = repaired.data();
    bool inString = false;
    for (; in != end; ++in) {
        const char c = *in;
        if (inString) {
            *out++ = c;
            if (c == '\\' && in + 1 != end)
                *out++ = *++in;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
            *out++ = c;
        } else if (c == ']') {
            break;
        } else if (c == 'n' && end - in >= 4 && std::memcmp(in, "null", 4) == 0) {
            *out++ = '"';
            *out++ = '"';
            in += 3;
        } else {
            *out++ = c;
        }
    }
    *out++ = ']';
    repaired.truncate(out - repaired.constData());
    return repaired;
}

// What QString::fromUtf8 and back gives, without the round trip when nothing would change:
// invalid sequences become U+FFFD and a leading byte-order mark goes.
QByteArray asValidUtf8(const QByteArray& bytes) {
    if (QByteArrayView(bytes).isValidUtf8() && !bytes.startsWith("\xEF\xBB\xBF"))
        return bytes;
    return QString::fromUtf8(bytes).toUtf8();
}

} // namespace

namespace scenes {

std::optional<QString> encipherSceneJson(const QByteArray& json, QString& error) {
    const QByteArray shifted = caesarDataToData(json.toBase64(), settings::kShift);
    QString text = String_encrypt(shifted);
    if (text.isEmpty()) {
        error = QStringLiteral("Triple-DES encryption is not available");
        return std::nullopt;
    }
    return text;
}

std::optional<QList<ManualPreset>> decodeSceneFile(const QByteArray& fileBytes, QString& error) {
    QByteArray deciphered;
    // Valid UTF-8 (what every writer gives) is deciphered from the bytes themselves; anything
    // else goes through the decoder, which also passes over a sequence cut at the very end.
    if (QByteArrayView(fileBytes).isValidUtf8()) {
        deciphered = decipherText(fileBytes);
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(fileBytes);
        if (utf8.hasError()) {
            error = QStringLiteral("the file is not UTF-8 text");
            return std::nullopt;
        }
        deciphered = String_decrypt(text);
    }
    const QString inner = caesarDataToString(deciphered, deciphered.size(), -settings::kShift);
    const auto json = decodeBase64Skipping(inner);
    if (!json) {
        error = QStringLiteral("the scene data is damaged (not base64)");
        return std::nullopt;
    }
    // Invalid UTF-8 becomes U+FFFD here rather than failing the whole list.
    return presetsFromJsonText(repairJson(asValidUtf8(*json)), error);
}

} // namespace scenes

scenes::StoreResult PresetToFile(const QString& Path, const QList<ManualPreset>& arrayPresets) {
    QString error;
    const auto text = scenes::encipherSceneJson(presetsToJsonText(arrayPresets), error);
    if (!text) {
        scenes::printLine(QStringLiteral("Error tr ") + error);
        return scenes::StoreResult::failure(error);
    }
    const auto target = scenes::storeTarget(Path);
    if (!target)
        return scenes::StoreResult::failure(scenes::noDocumentsFolder());
    const QByteArray bytes = text->toUtf8();
    // Unbuffered, so that a short write (disk full) shows here: a buffered QSaveFile loses
    // the rest of the data at commit and still replaces the old file.
    QSaveFile file(*target);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        ok = n > 0;
        done += ok ? n : 0;
    }
    ok = ok && file.commit();
    if (ok)
        return {};
    const QString reason = file.errorString();
    file.cancelWriting();
    scenes::printLine(QStringLiteral("cant write..."));
    scenes::printLine(reason);
    return scenes::StoreResult::failure(reason);
}

namespace {

// An unreadable file reads as an empty classroom, and the classroom's next change would
// overwrite it: a copy beside it (not a ".presets" name, so the scan passes it over) keeps
// the scenes for whoever can still read them.
void keepDamagedCopy(const QString& source, const QByteArray& bytes) {
    for (int n = 1; n <= 99; ++n) {
        const QString copy =
            source + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        QFile existing(copy);
        if (existing.exists()) {
            if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
                return;
            continue;
        }
        QSaveFile file(copy);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
            file.write(bytes) == bytes.size() && file.commit())
            scenes::printLine(QStringLiteral("copy kept in ") + copy);
        else
            scenes::printLine(QStringLiteral("cant keep a copy in ") + copy + ": " +
                              file.errorString());
        return;
    }
}

} // namespace

QList<ManualPreset> FileToPreset(const QString& Path) {
    const QString source = scenes::documentsPath(Path);
    if (source.isEmpty())
        return {};
    const QString cantRead = QStringLiteral("cant read\u2026 ");
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        scenes::printLine(cantRead + file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        scenes::printLine(cantRead + file.errorString());
        return {};
    }
    QString error;
    auto presets = scenes::decodeSceneFile(bytes, error);
    if (!presets) {
        scenes::printLine(cantRead + error);
        if (!bytes.isEmpty())
            keepDamagedCopy(source, bytes);
        return {};
    }
    return *presets;
}
