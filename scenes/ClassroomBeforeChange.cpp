/*
 * Reads and decodes a classroom's file before a change, with three outcomes: an empty list for an
 * absent file, the scenes of a good one, or a refusal for anything else.
 */
#include "scenes/ClassroomBeforeChange.h"

#include "base/SystemErrorText.h"
#include "scenes/SceneFile.h"
#include "scenes/StoreFileRead.h"

#include <QCoreApplication>
#include <QFile>

#include <system_error>

namespace scenes {

// An `error` of 0, as after a failed decoding, leaves the error code empty.
StoreResult unreadableClassroom(const QByteArray& nativePath, const QString& why, int error) {
    return StoreResult::failure(
        QCoreApplication::translate("StoreEditing", "%1 cannot be read, so it is left as it is: %2")
            .arg(QFile::decodeName(nativePath), base::translatedSystemError(why)),
        error ? std::error_code(error, std::generic_category()) : std::error_code());
}

std::optional<QList<ManualPreset>> scenesBeforeChange(const QByteArray& nativePath,
                                                      StoreResult& refusal, bool* missing) {
    const StoreFileRead read = readStoreFile(nativePath, kMaxSceneFileBytes);
    if (missing)
        *missing = read.missing();
    // Tested before `ok`, so that an absent file starts a new list instead of being refused.
    if (read.missing())
        return QList<ManualPreset>();
    if (!read.ok) {
        refusal = unreadableClassroom(nativePath, read.reason, read.error);
        return std::nullopt;
    }
    QString error;
    auto scenes = decodeSceneFile(read.bytes, error);
    if (!scenes)
        refusal = unreadableClassroom(nativePath, error, 0);
    return scenes;
}

} // namespace scenes
