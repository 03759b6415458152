#include "scenes/Documents.h"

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

} // namespace scenes
