#include "scenes/Documents.h"

#include "base/ConsoleLine.h"
#include "scenes/KeptWhileUnchanged.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <mutex>

namespace scenes {
namespace {

// Qt reads user-dirs.dirs on every call: the answer is kept while that file (or its absence)
// and HOME stay the same.
QString documentsLocation() {
    static std::mutex guard;
    static KeptWhileUnchanged<QString> location;
    const QByteArray file =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) +
        "/user-dirs.dirs";
    std::lock_guard lock(guard);
    return location.get(qgetenv("HOME"), {file}, [] {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    });
}

// Why `location` (Qt's documents folder) is no store's place; nothing when it is one.
std::optional<QString> missingReason(const QString& location) {
    if (!QDir::isAbsolutePath(location))
        return QCoreApplication::translate("Documents", "there is no documents folder");
    return std::nullopt;
}

// Without an absolute HOME, Qt puts the documents folder at "/Documents" or under the working
// folder.
std::optional<QString> homeProblem() {
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        return QCoreApplication::translate("Documents", "HOME is not set");
    if (!home.startsWith('/'))
        return QCoreApplication::translate("Documents", "HOME is not an absolute path (%1)")
            .arg(QFile::decodeName(home));
    return std::nullopt;
}

} // namespace

QString documentsFolder() {
    if (homeProblem())
        return {};
    const QString location = documentsLocation();
    return missingReason(location) ? QString() : location;
}

std::optional<QString> missingDocumentsFolder() {
    if (auto problem = homeProblem())
        return problem;
    return missingReason(documentsLocation());
}

QString documentsPath(const QString& relativePath) {
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return {};
    // Cleaning drops doubled and trailing slashes, so an empty relative path gives the documents
    // folder itself.
    return QDir::cleanPath(documents + u'/' + relativePath);
}

std::optional<QString> storeTarget(const QString& relativePath) {
    QString target = documentsPath(relativePath);
    if (target.isEmpty()) {
        base::printLine(QStringLiteral("Error 348"));
        return std::nullopt;
    }
    return target;
}

QString noDocumentsFolder() {
    return QStringLiteral("there is no documents folder");
}

} // namespace scenes
