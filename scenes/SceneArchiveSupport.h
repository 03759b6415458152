#pragma once

// What the archive reader and writer share: ownership of libzip's handles, and the way
// messages quote a name.

#include <QString>

#include <memory>
#include <zip.h>

namespace scenes {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileClose>;

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSource = std::unique_ptr<zip_source_t, ZipSourceFree>;

// libzip's own description of an error (English, with the system's reason when it has one).
inline QString zipErrorText(zip_error_t* error) {
    return QString::fromUtf8(zip_error_strerror(error));
}

// Names in messages stand out from the sentence around them. A long one is cut in the
// middle, keeping its beginning and the file name at its end, so that the message still
// fits an alert.
inline constexpr qsizetype kQuotedNameLength = 80;
inline QString quoted(const QString& name) {
    if (name.size() <= kQuotedNameLength)
        return QStringLiteral("«%1»").arg(name);
    qsizetype head = kQuotedNameLength / 2 - 1;
    qsizetype tail = kQuotedNameLength / 2;
    if (name[head - 1].isHighSurrogate())
        --head;
    if (name[name.size() - tail].isLowSurrogate())
        --tail;
    return QStringLiteral("«%1…%2»").arg(name.left(head), name.right(tail));
}

inline QString zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace scenes
