#include "scenes/SceneFile.h"

#include "base/ConsoleLine.h"
#include "base/SystemErrorText.h"
#include "scenes/Documents.h"
#include "scenes/ManualPresetJson.h"
#include "scenes/SceneCipher.h"
#include "scenes/SceneFileSettings.h"
#include "scenes/SceneFileWrite.h"
#include "scenes/StoreFileRead.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    std::optional<QByteArray> cipher;
    // Valid UTF-8 (what every writer gives) is decoded from the bytes themselves; anything
    // else goes through the decoder, which also passes over a sequence cut at the very end.
    if (QByteArrayView(fileBytes).isValidUtf8()) {
        cipher = decodeBase64Skipping(QByteArrayView(fileBytes));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8(fileBytes);
        if (utf8.hasError()) {
            error = QStringLiteral("the file is not UTF-8 text");
            return std::nullopt;
        }
        cipher = decodeBase64Skipping(text);
    }
    const auto json =
        decodeShiftedBase64(decipherCipherBytes(cipher.value_or(QByteArray())), -settings::kShift);
    if (!json) {
        error = QStringLiteral("the scene data is damaged (not base64)");
        return std::nullopt;
    }
    // Invalid UTF-8 becomes U+FFFD here rather than failing the whole list.
    return scenesFromJsonText(repairJson(asValidUtf8(*json)), error);
}

} // namespace scenes

scenes::StoreResult PresetToFile(const QString& Path, const QList<ManualPreset>& arrayPresets) {
    QString error;
    const auto text = scenes::encipherSceneJson(scenesToJsonText(arrayPresets), error);
    if (!text) {
        base::printLine(QStringLiteral("Error tr ") + error);
        return scenes::StoreResult::failure(error);
    }
    const auto target = scenes::storeTarget(Path);
    if (!target)
        return scenes::StoreResult::failure(scenes::noDocumentsFolder());
    const QByteArray native = QFile::encodeName(*target);
    scenes::removeLeftoverTemporaries(native.left(native.lastIndexOf('/')));
    QString reason;
    int code = 0;
    if (scenes::writeFileAtomically(native, text->toUtf8(), 0666, scenes::ExistingFile::Replace,
                                    reason, code))
        return {};
    base::printLine(QStringLiteral("cant write..."));
    base::printLine(reason);
    return scenes::StoreResult::failure(reason, std::error_code(code, std::generic_category()));
}

namespace {

const QString kCantRead = QStringLiteral("cant read\u2026 ");

// Lowest-level file access by native (on-disk) name, so that entries whose names are not
// UTF-8 open as listed.
bool readRegularFile(const QByteArray& nativePath, QByteArray& bytes, QString& reason) {
    scenes::StoreFileRead read = scenes::readStoreFile(nativePath, scenes::kMaxSceneFileBytes);
    bytes = std::move(read.bytes);
    reason = read.ownCause ? QFile::decodeName(nativePath) + QStringLiteral(": ") + read.reason
                           : read.reason;
    return read.ok;
}

bool exists(const QByteArray& nativePath) {
    struct stat info {};
    return ::stat(nativePath.constData(), &info) == 0;
}

// An unreadable file reads as an empty classroom, and the classroom's next change would
// overwrite it: a copy beside it (not a ".presets" name, so the scan passes it over) keeps
// the scenes for whoever can still read them. Prints the "cant read…" line and what became of
// the copy.
void reportDamagedFile(const QByteArray& source, const QString& error, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        base::printLine(kCantRead + error);
        return;
    }
    constexpr int kCopies = 99;
    for (int n = 1; n <= kCopies; ++n) {
        const QByteArray copy = source + (n == 1 ? QByteArray(".damaged")
                                                 : QByteArray(".damaged-") + QByteArray::number(n));
        if (exists(copy)) {
            QByteArray kept;
            QString ignored;
            if (readRegularFile(copy, kept, ignored) && kept == bytes) {
                base::printLine(kCantRead + error);
                return;
            }
            continue;
        }
        base::printLine(kCantRead + error);
        // As readable as the file it keeps.
        struct stat info {};
        const mode_t mode = ::stat(source.constData(), &info) == 0 ? info.st_mode & 0777 : 0600;
        QString reason;
        int error = 0;
        if (scenes::writeFileAtomically(copy, bytes, mode, scenes::ExistingFile::Keep, reason,
                                        error))
            base::printLine(QStringLiteral("copy kept in ") + QFile::decodeName(copy));
        else
            base::printLine(QStringLiteral("cant keep a copy in ") + QFile::decodeName(copy) +
                            ": " + reason);
        return;
    }
    // Every name is taken by other damaged versions; the file itself is still left as it is.
    base::printLine(kCantRead + error + QStringLiteral("; no copy kept: ") +
                    QFile::decodeName(source) +
                    QStringLiteral(".damaged to .damaged-%1 are all taken").arg(kCopies));
}

} // namespace

namespace scenes {

QList<ManualPreset> readClassroomFile(const QByteArray& nativePath) {
    QByteArray bytes;
    QString reason;
    if (!readRegularFile(nativePath, bytes, reason)) {
        base::printLine(kCantRead + reason);
        return {};
    }
    QString error;
    auto presets = decodeSceneFile(bytes, error);
    if (!presets) {
        reportDamagedFile(nativePath, error, bytes);
        return {};
    }
    return *presets;
}

} // namespace scenes

QList<ManualPreset> FileToPreset(const QString& Path) {
    const QString source = scenes::documentsPath(Path);
    if (source.isEmpty())
        return {};
    return scenes::readClassroomFile(QFile::encodeName(source));
}
