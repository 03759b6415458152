/*
 * Clears away what killed exports left beside an archive and marks the folder as in use while an
 * export lives. The constructor sweeps only if it gets the exclusive lock at once, then keeps a
 * shared lock until the destructor closes the descriptor. A file goes only when both its name and
 * its own state fit.
 */
#include "scenes/ExportTemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scenes {
namespace {

// What libzip left: ours, a regular file, and nothing yet or the start of a zip. A file of
// the user's that happens to have such a name but holds something else stays.
bool isLeftover(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat status {};
    // lstat() judges a symbolic link as itself, so a link fails the regular-file test whatever it
    // points to.
    if (::lstat(native.constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid())
        return false;
    if (status.st_size == 0)
        return true;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

void sweep(const QString& folder, const QString& archiveName) {
    const QStringList names =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (isExportTemporaryName(name, archiveName) && isLeftover(folder + u'/' + name))
            QFile::remove(folder + u'/' + name);
}

} // namespace

bool isExportTemporaryName(const QString& name, const QString& archiveName) {
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    // The length test comes first because sliced() needs a name at least as long as the archive's.
    // For "a.zip" (5), "a.zip.Ab12Cd" has 5 + 7 = 12 characters: a dot and six more.
    return name.size() == archiveName.size() + 7 && name.startsWith(archiveName) &&
           suffix.match(QStringView(name).sliced(archiveName.size())).hasMatch();
}

ExportFolderHold::ExportFolderHold(const QString& archivePath) {
    const QFileInfo target(archivePath);
    const QString folder = target.absolutePath();
    fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        sweep(folder, target.fileName());
    // On the same descriptor this turns an exclusive lock into a shared one. It waits while
    // another export is sweeping, but not for those that merely hold the folder.
    if (::flock(fd, LOCK_SH) != 0) {
        ::close(fd);
        fd = -1;
    }
}

ExportFolderHold::~ExportFolderHold() {
    if (fd >= 0)
        ::close(fd);
}

} // namespace scenes
