#pragma once

// What the archive reader and writer share: ownership of libzip's handles, the catalogue
// context of their reasons, and the way those quote a name.

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <zip.h>

// The context of the reasons an import or an export fails, in the catalogues. At global
// scope: lupdate names a context after its class, namespace included.
class SceneArchive {
    Q_DECLARE_TR_FUNCTIONS(SceneArchive)
};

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
// fits an alert. The quotes are the language's own.
inline constexpr qsizetype kQuotedNameLength = 80;
inline QString quoted(const QString& name) {
    if (name.size() <= kQuotedNameLength)
        //: A file, folder or entry name inside a reason
        return SceneArchive::tr("«%1»").arg(name);
    qsizetype head = kQuotedNameLength / 2 - 1;
    qsizetype tail = kQuotedNameLength / 2;
    if (name[head - 1].isHighSurrogate())
        --head;
    if (name[name.size() - tail].isLowSurrogate())
        --tail;
    //: A long name cut in the middle: its beginning and its end
    return SceneArchive::tr("«%1…%2»").arg(name.left(head), name.right(tail));
}

inline QString zipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    QString text = zipErrorText(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace scenes
