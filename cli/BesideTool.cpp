/*
 * Joins a relative path to the running program's folder.
 */
#include "cli/BesideTool.h"

#include <QCoreApplication>
#include <QFile>

namespace cli {

std::string besideTool(const char* fromTool) {
    // Needs an existing QCoreApplication.
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString() + "/" + fromTool;
}

} // namespace cli
