/*
 * Turns system errors into text for the user, translated for the common ones and in the C
 * library's wording for the rest. systemErrorText starts from a number, while
 * translatedSystemError starts from text already made and recognises it in the same table. The
 * table's strings thus serve both as translation keys and as patterns to match, and changing one
 * affects both.
 */
#include "base/SystemErrorText.h"

#include <QCoreApplication>

#include <array>
#include <cerrno>
#include <cstring>

namespace base {

// Reads errno as it stands, so call it before anything else can overwrite it. The text is not
// translated here.
QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

namespace {

struct CommonError {
    int number;
    const char* text; // glibc's English wording, the catalogue's source text
};

// The size is part of the type, so a new entry needs the 16 raised too.
const std::array<CommonError, 16> kCommonErrors = {{
    {ENOSPC, QT_TRANSLATE_NOOP("SystemError", "No space left on device")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemError", "Disk quota exceeded")},
    {EROFS, QT_TRANSLATE_NOOP("SystemError", "Read-only file system")},
    {EACCES, QT_TRANSLATE_NOOP("SystemError", "Permission denied")},
    {EPERM, QT_TRANSLATE_NOOP("SystemError", "Operation not permitted")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemError", "File name too long")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemError", "No such file or directory")},
    {EXDEV, QT_TRANSLATE_NOOP("SystemError", "Invalid cross-device link")},
    {EEXIST, QT_TRANSLATE_NOOP("SystemError", "File exists")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemError", "Not a directory")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemError", "Is a directory")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemError", "Directory not empty")},
    {EFBIG, QT_TRANSLATE_NOOP("SystemError", "File too large")},
    {EIO, QT_TRANSLATE_NOOP("SystemError", "Input/output error")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemError", "Device or resource busy")},
    {ELOOP, QT_TRANSLATE_NOOP("SystemError", "Too many levels of symbolic links")},
}};

QString translated(const char* text) {
    return QCoreApplication::translate("SystemError", text);
}

} // namespace

QString systemErrorText(int errorNumber) {
    for (const CommonError& error : kCommonErrors)
        if (error.number == errorNumber)
            return translated(error.text);
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString translatedSystemError(const QString& text) {
    for (const CommonError& error : kCommonErrors)
        if (text == QLatin1String(error.text))
            return translated(error.text);
    // The match is exact: a text with other words around it comes back unchanged.
    return text;
}

} // namespace base
