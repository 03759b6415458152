#include "scenes/Documents.h"

#include "base/ConsoleLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace scenes {

QString documentsFolder() {
    return missingDocumentsFolder()
               ? QString()
               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

std::optional<QString> missingDocumentsFolder() {
    // Without an absolute HOME, Qt puts the documents folder at "/Documents" or under the
    // working folder.
    const QByteArray home = qgetenv("HOME");
    if (home.isEmpty())
        return QCoreApplication::translate("Documents", "HOME is not set");
    if (!home.startsWith('/'))
        return QCoreApplication::translate("Documents", "HOME is not an absolute path (%1)")
            .arg(QFile::decodeName(home));
    if (!QDir::isAbsolutePath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        return QCoreApplication::translate("Documents", "there is no documents folder");
    return std::nullopt;
}

QString documentsPath(const QString& relativePath) {
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return {};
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
