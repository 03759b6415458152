/*
 * Follows each entry's path from the store down, one name at a time, and stops at the first name
 * or whole path that is too long. Lengths are taken in encoded bytes, not characters. Folder
 * limits are kept for the length of one call, as many entries share folders.
 */
#include "scenes/ArchivePathLimits.h"

#include "scenes/ImportJournal.h"
#include "scenes/SceneArchiveSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <climits>
#include <unistd.h>

namespace scenes {
namespace {

// The longest name `folder` takes; a folder still to be made is on its parent's file system.
long nameMax(QString folder, QHash<QString, long>& known) {
    // Kept as the key, because `folder` climbs below.
    const QString asked = folder;
    if (const auto found = known.constFind(asked); found != known.cend())
        return *found;
    while (!QFileInfo(folder).isDir() && folder.contains(u'/'))
        folder = folder.section(u'/', 0, -2);
    long limit = ::pathconf(QFile::encodeName(folder).constData(), _PC_NAME_MAX);
    // pathconf gives -1 both on an error and when there is no fixed limit.
    if (limit <= 0)
        limit = NAME_MAX;
    known.insert(asked, limit);
    return limit;
}

} // namespace

std::optional<QString> pathLimitFault(const QList<ArchiveEntry>& entries, const QString& store) {
    // A file of a new centre is written first inside the centre's hidden staging name.
    const qsizetype staging = stagingName().size();
    QHash<QString, long> known;
    for (const ArchiveEntry& entry : entries) {
        if (entry.path.isEmpty())
            continue;
        QString folder = store;
        for (const QString& part : entry.path.split(u'/')) {
            const long limit = nameMax(folder, known);
            // In UTF-8 "ñ" counts as two bytes.
            if (QFile::encodeName(part).size() > limit)
                return SceneArchive::tr("la entrada %1 tiene un nombre de más de %2 bytes, que "
                                        "el disco no admite")
                    .arg(quoted(entry.name), QString::number(limit));
            folder += u'/' + part;
        }
        // PATH_MAX includes the terminating null: with 4096, a sum of 4095 passes and 4096 does
        // not.
        if (QFile::encodeName(folder).size() + staging >= PATH_MAX)
            return SceneArchive::tr("la entrada %1 quedaría en una ruta de más de %2 bytes, que "
                                    "el sistema no admite")
                .arg(quoted(entry.name), QString::number(PATH_MAX));
    }
    return std::nullopt;
}

} // namespace scenes
