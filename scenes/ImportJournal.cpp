/*
 * Carries an import's planned renames over a stop: writeJournal stores the list, and finishJournal
 * does the renames still open, syncs the folders they touched and then removes the list.
 * recoverStore finishes such an import before it deletes anything, because the files still to be
 * renamed carry staging names and would be swept away with the rest. Where a function returns an
 * optional text, nullopt means no fault to report, which includes a lock that is busy.
 */
#include "scenes/ImportJournal.h"

#include "base/FileSync.h"
#include "base/SystemErrorText.h"
#include "scenes/SceneArchiveSupport.h"
#include "scenes/SceneCatalogue.h"
#include "scenes/SceneFileWrite.h"
#include "scenes/StoreLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <chrono>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {

QString parentOf(const QString& relativePath) {
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    return slash < 0 ? QString() : relativePath.left(slash);
}

namespace {

// The journal's own name begins with this prefix too, so hasStaged and removeStaged also match the
// journal. The sweep must therefore run only after finishJournal has succeeded.
const QString kStagingPrefix = QStringLiteral(".norq-import");
const QString kJournalName = QStringLiteral(".norq-import.journal");

// parentOf gives an empty path for a target at the store's top; that maps to the store folder
// itself, without a trailing slash.
QString inStore(const QString& store, const QString& relative) {
    return relative.isEmpty() ? store : store + u'/' + relative;
}

// A journal is only followed inside the store folder and only from staged names, whoever
// wrote it.
bool plausible(const Replacement& replacement) {
    const auto inside = [](const QString& path) {
        // An absolute path such as "/x" splits into an empty first part and is refused, as are
        // "a//b", "a/" and "../x".
        const QStringList parts = path.split(u'/');
        return !path.isEmpty() && !parts.contains(QString()) &&
               !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
    };
    // Both names must share a folder: the rename then stays within one directory, and syncing the
    // target's folder covers both names.
    return inside(replacement.staged) && inside(replacement.target) &&
           isStagingName(replacement.staged.section(u'/', -1)) &&
           parentOf(replacement.staged) == parentOf(replacement.target);
}

std::optional<QList<Replacement>> readJournal(const QString& path, QString& reason) {
    // Opened by the system, whose error number names the cause in the catalogue's words
    // (QFile's text would be Qt's catalogue's, another language for some).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Saved before close() and the text building below can change it.
        const int error = errno;
        if (fd >= 0)
            ::close(fd); // not adopted
        reason = SceneArchive::tr("no se puede leer %1: %2")
                     .arg(quoted(path), base::systemErrorText(error));
        return std::nullopt;
    }
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    QList<Replacement> replacements;
    for (const QJsonValue& value :
         document.object().value(QStringLiteral("replacements")).toArray()) {
        const QJsonObject item = value.toObject();
        // A missing or non-string member becomes an empty string, which plausible() refuses.
        const Replacement replacement{item.value(QStringLiteral("staged")).toString(),
                                      item.value(QStringLiteral("target")).toString()};
        // One bad entry rejects the whole list, and as the list is read to its end before
        // finishJournal starts, no rename has been made by then.
        if (!plausible(replacement)) {
            reason =
                SceneArchive::tr("%1 no es un registro de importación válido").arg(quoted(path));
            return std::nullopt;
        }
        replacements.append(replacement);
    }
    return replacements;
}

std::optional<QString> finishJournal(const QString& store) {
    const QString journal = store + u'/' + kJournalName;
    if (!QFileInfo::exists(journal))
        return std::nullopt;
    QString reason;
    const auto replacements = readJournal(journal, reason);
    if (!replacements)
        return reason;
    // A set, so that a folder with many replaced files is synced once.
    QSet<QString> folders;
    for (const Replacement& replacement : *replacements) {
        const QByteArray staged = QFile::encodeName(inStore(store, replacement.staged));
        struct stat status;
        if (::lstat(staged.constData(), &status) != 0)
            continue; // renamed before the import stopped
        // rename() replaces an existing target in one step. If it fails, the journal stays and a
        // later call resumes: with three entries and a failure at the second, the first is skipped
        // next time because its staged name is gone.
        if (std::rename(staged.constData(),
                        QFile::encodeName(inStore(store, replacement.target)).constData()) != 0) {
            const int error = errno;
            return SceneArchive::tr("no se puede terminar la importación anterior en %1: %2")
                .arg(quoted(inStore(store, replacement.target)), base::systemErrorText(error));
        }
        folders.insert(inStore(store, parentOf(replacement.target)));
    }
    // Synced before the journal goes, because a rename lost in a power cut can be redone only from
    // the journal.
    for (const QString& folder : folders)
        base::syncToDisk(folder);
    return removeJournal(store);
}

QFileInfoList stagedIn(const QString& folder) {
    QFileInfoList staged;
    // Hidden is needed because the staging prefix starts with a dot; System adds entries such as
    // broken links.
    const QFileInfoList found = QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                           QDir::Hidden | QDir::System);
    for (const QFileInfo& item : found)
        if (isStagingName(item.fileName()))
            staged.append(item);
    return staged;
}

// The names alone, unsorted: every centre folder of the store is looked at before an export
// and after the window's first frame.
bool hasStaged(const QString& folder) {
    // The deleter closes the folder on each way out, the early return included, and is not called
    // when opendir() gave null. A folder that cannot be opened counts as having nothing staged.
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(
        ::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!listing)
        return false;
    const QByteArray prefix = kStagingPrefix.toUtf8();
    while (const dirent* entry = ::readdir(listing.get()))
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) == 0)
            return true;
    return false;
}

void removeStaged(const QString& folder) {
    for (const QFileInfo& item : stagedIn(folder)) {
        // isDir() follows links, so without the second test a link to a folder would have that
        // folder's contents deleted. As it is, only the link goes.
        if (item.isDir() && !item.isSymLink())
            QDir(item.filePath()).removeRecursively();
        else
            QFile::remove(item.filePath());
    }
}

} // namespace

QString stagingName() {
    // The mask keeps 48 bits, at most twelve hex digits, and the padding makes the length
    // constant: 0xab becomes "0000000000ab".
    return kStagingPrefix + u'.' +
           QString::number(QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull, 16)
               .rightJustified(12, u'0');
}

bool isStagingName(const QString& name) {
    return name.startsWith(kStagingPrefix);
}

std::optional<QString> writeJournal(const QString& store, const QList<Replacement>& replacements) {
    QJsonArray items;
    for (const Replacement& replacement : replacements)
        items.append(QJsonObject{{QStringLiteral("staged"), replacement.staged},
                                 {QStringLiteral("target"), replacement.target}});
    const QString path = store + u'/' + kJournalName;
    // Synced before it is renamed into place; the folder sync below makes the rename itself
    // last.
    const QByteArray text =
        QJsonDocument(QJsonObject{{QStringLiteral("replacements"), items}}).toJson();
    QString why;
    int code = 0;
    if (!writeFileAtomically(QFile::encodeName(path), text, 0666, ExistingFile::Replace, why, code))
        return SceneArchive::tr("no se puede escribir %1: %2")
            .arg(quoted(path), base::systemErrorText(code));
    // When this sync fails the journal already has its final name, so journalPresent reports it
    // until it is removed.
    if (!base::syncToDisk(store)) {
        const int error = errno;
        return SceneArchive::tr("no se puede escribir en la carpeta %1: %2")
            .arg(quoted(store), base::systemErrorText(error));
    }
    return std::nullopt;
}

std::optional<QString> removeJournal(const QString& store) {
    const QString path = store + u'/' + kJournalName;
    // A journal that is already gone counts as removed; only one that is still there afterwards is
    // a fault.
    if (!QFile::remove(path) && QFileInfo::exists(path))
        return SceneArchive::tr("no se puede borrar %1").arg(quoted(path));
    base::syncToDisk(store);
    return std::nullopt;
}

bool journalPresent(const QString& documents) {
    // Takes the documents folder, whereas writeJournal and removeJournal take the store folder
    // inside it.
    return QFileInfo::exists(documents + u'/' + PresetsFolder + u'/' + kJournalName);
}

// What a stopped import left is touched only under the store's lock, and only when the lock
// is free at once: an import that holds it is running, and what is there is its own.
std::optional<QString> finishStoppedImport(const QString& documents) {
    const QString store = documents + u'/' + PresetsFolder;
    if (!journalPresent(documents))
        return std::nullopt;
    const StoreLock lock(std::chrono::milliseconds(0));
    if (!lock)
        return std::nullopt;
    // finishJournal looks for the journal again, since the import that wrote it may have finished
    // and removed it before the lock was taken here.
    return finishJournal(store);
}

std::optional<QString> recoverStore(const QString& documents) {
    // On a fault nothing is swept, so the staged files the journal names stay for another try. The
    // lock taken inside is released on return, hence the second one below.
    if (auto fault = finishStoppedImport(documents))
        return fault;
    const QString store = documents + u'/' + PresetsFolder;
    QStringList folders{documents, store};
    const QFileInfoList centres =
        QDir(store).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& centre : centres)
        folders.append(centre.filePath());
    // A look without the lock, so that a store with nothing staged never needs it.
    if (std::none_of(folders.cbegin(), folders.cend(), hasStaged))
        return std::nullopt;
    const StoreLock lock(std::chrono::milliseconds(0));
    if (!lock)
        return std::nullopt;
    // An import may have been stopped between the look above and the lock.
    if (auto fault = finishJournal(store))
        return fault;
    // The journal has been dealt with and the lock is still held, so what bears a staging name now
    // belongs to no running import.
    for (const QString& folder : folders)
        removeStaged(folder);
    return std::nullopt;
}

} // namespace scenes
