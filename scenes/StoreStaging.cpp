#include "scenes/StoreStaging.h"

#include "base/FileSync.h"
#include "base/SystemErrorText.h"
#include "scenes/SceneArchiveSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

namespace scenes {
namespace {

QString join(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : folder + u'/' + name;
}

} // namespace

// Replacements before the committed index already have their final names, so the clean-up starts
// there. A folder staged whole goes with its contents, since files and folders inside it have no
// replacement of their own.
StoreStaging::~StoreStaging() {
    for (qsizetype i = committed; i < replacements.size(); ++i) {
        const QString staged = store + u'/' + replacements[i].staged;
        if (QFileInfo(staged).isDir())
            QDir(staged).removeRecursively();
        else
            QFile::remove(staged);
    }
}

QString StoreStaging::location(const QString& folder) const {
    if (folder.isEmpty())
        return store;
    return newFolders.value(folder, store + u'/' + folder);
}

void StoreStaging::stageBeside(const QString& folder, const QString& target,
                               const QString& staged) {
    // Both names in a replacement are relative to the store, as commit puts the store path in
    // front of each.
    replacements.append({join(folder, staged), target});
    touchedFolders.insert(location(folder));
}

std::optional<QString> StoreStaging::addFolder(const QString& path) {
    if (path.isEmpty() || newFolders.contains(path) || QFileInfo(store + u'/' + path).isDir())
        return std::nullopt;
    const QString parent = parentOf(path);
    QString built;
    if (newFolders.contains(parent)) {
        built = newFolders[parent] + u'/' + path.section(u'/', -1);
    } else {
        const QString staged = stagingName();
        built = location(parent) + u'/' + staged;
        stageBeside(parent, path, staged);
    }
    // Permissions from the umask, as for any folder the user makes.
    if (::mkdir(QFile::encodeName(built).constData(), 0777) != 0) {
        const int error = errno;
        return SceneArchive::tr("no se puede crear la carpeta %1: %2")
            .arg(quoted(store + u'/' + path), base::systemErrorText(error));
    }
    newFolders.insert(path, built);
    touchedFolders.insert(built);
    return std::nullopt;
}

StoreStaging::FileSlot StoreStaging::addFile(const QString& path) {
    const QString folder = parentOf(path);
    FileSlot slot;
    if (newFolders.contains(folder)) {
        slot.path = newFolders[folder] + u'/' + path.section(u'/', -1);
    } else {
        const QString staged = stagingName();
        slot.path = location(folder) + u'/' + staged;
        stageBeside(folder, path, staged);
        struct stat status;
        // Only a regular file's permissions carry over: a link to a device would give 0666.
        if (::stat(QFile::encodeName(store + u'/' + path).constData(), &status) == 0 &&
            S_ISREG(status.st_mode))
            slot.mode = status.st_mode & 07777;
    }
    return slot;
}

std::optional<QString> StoreStaging::commit(int& replaced) {
    replaced = 0;
    // Every staged file and folder is on the disk before the journal says to rename them.
    const QStringList folders(touchedFolders.cbegin(), touchedFolders.cend());
    if (!base::syncFileSystems(folders)) {
        const int error = errno;
        return SceneArchive::tr("no se pueden escribir en el disco los ficheros importados: %1")
            .arg(base::systemErrorText(error));
    }
    if (auto fault = writeJournal(store, replacements))
        return fault;
    std::optional<QString> fault;
    for (; committed < replacements.size(); ++committed) {
        const Replacement& replacement = replacements[committed];
        if (std::rename(QFile::encodeName(store + u'/' + replacement.staged).constData(),
                        QFile::encodeName(store + u'/' + replacement.target).constData()) != 0) {
            const int error = errno;
            fault = SceneArchive::tr("no se puede poner %1 en la carpeta de escenas: %2")
                        .arg(quoted(replacement.target), base::systemErrorText(error));
            break;
        }
        ++replaced;
    }
    // The renames last too before the journal goes (a folder staged whole has its new name
    // by now, so the folders it was built in are no longer there to open).
    QSet<QString> renamedIn;
    for (const Replacement& done : replacements.first(committed))
        renamedIn.insert(store + u'/' + parentOf(done.target));
    base::syncFileSystems(QStringList(renamedIn.cbegin(), renamedIn.cend()));
    // A failed rename is not retried at the next start: what stopped it would stop it again.
    if (auto removed = removeJournal(store); removed && !fault)
        fault = removed;
    return fault;
}

} // namespace scenes
