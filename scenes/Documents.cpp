#include "scenes/Documents.h"

#include "scenes/ConsoleLine.h"

#include <QDir>
#include <QStandardPaths>

namespace scenes {

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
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
        printLine(QStringLiteral("Error 348"));
        return std::nullopt;
    }
    return target;
}

QString noDocumentsFolder() {
    return QStringLiteral("there is no documents folder");
}

} // namespace scenes
