// The archive reader on hostile bytes: the directory and entry checks, the staged files
// beside their targets and the renames into the store. Whatever the bytes, nothing may land
// outside the store, no link may appear in it, no staged file or journal may stay behind, a
// refusal must leave the store untouched, and a success must have placed exactly the
// classroom files it counts.

#include "scenes/ImportJournal.h"
#include "scenes/SceneArchive.h"
#include "scenes/SceneArchiveEntries.h"
#include "scenes/StoreLock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QStringList contents(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                  QDir::System);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir workspace;
    // The store's lock is taken in the documents folder of $HOME.
    static const bool homeSet = qputenv("HOME", QFile::encodeName(workspace.path()));
    if (!homeSet)
        std::abort();
    const QString documents = workspace.path() + "/Documents";
    const QString archive = workspace.path() + "/escenas.prs";
    QFile input(archive);
    if (!input.open(QIODevice::WriteOnly) ||
        input.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    input.close();
    QDir(documents).removeRecursively();

    const scenes::ArchiveResult result = scenes::importStore(archive, documents);

    if (contents(workspace.path()) != QStringList{"Documents", "escenas.prs"} &&
        contents(workspace.path()) != QStringList{"escenas.prs"})
        std::abort();
    const QStringList inDocuments = contents(documents);
    // A refusal may leave the store folder the store's lock made, holding that lock file.
    const bool untouched = inDocuments.isEmpty() || (inDocuments == QStringList{"Presets"} &&
                                                     contents(documents + "/Presets") ==
                                                         QStringList{scenes::kStoreLockFileName});
    if (!result.storeChanged && !untouched)
        std::abort(); // refused, yet something was left
    if (result.storeChanged && inDocuments != QStringList{"Presets"})
        std::abort();
    int files = 0;
    for (QDirIterator it(documents,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.isSymLink() || !(info.isFile() || info.isDir()) ||
            scenes::isStagingName(info.fileName()))
            std::abort();
        files += info.isFile() && scenes::isClassroomFile(info.fileName());
    }
    if (result.ok && files != result.files)
        std::abort();
    return 0;
}
