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

// Names in messages stand out from the sentence around them.
inline QString quoted(const QString& name) {
    return QStringLiteral("«%1»").arg(name);
}

inline QString zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace scenes
