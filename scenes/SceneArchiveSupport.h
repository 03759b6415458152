#pragma once

// What the archive reader and writer share: ownership of libzip's handles, the catalogue
// context of their reasons, and the way those quote a name.

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cstdint>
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

// "\xNN" or "\uNNNN" for one code unit or byte.
inline QString escapedUnit(uint value) {
    return (value < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u")) +
           QString::number(value, 16).rightJustified(value < 0x100 ? 2 : 4, u'0').toUpper();
}

// A name's bytes as text, each byte that is no part of a UTF-8 character shown as "\xNN".
inline QString printableName(const QByteArray& raw) {
    QString text;
    for (qsizetype at = 0; at < raw.size();) {
        const qsizetype longest = std::min<qsizetype>(4, raw.size() - at);
        qsizetype length = 1;
        while (length <= longest && !QByteArrayView(raw).sliced(at, length).isValidUtf8())
            ++length;
        if (length > longest) {
            text += escapedUnit(uint8_t(raw[at]));
            ++at;
        } else {
            text += QString::fromUtf8(raw.constData() + at, length);
            at += length;
        }
    }
    return text;
}

// Characters that would cut a message (NUL), rewrite the line it is shown on (carriage
// return, escape sequences) or turn the text around (bidirectional overrides), escaped. A
// tab shows as the blank it is.
inline QString printableText(const QString& name) {
    QString text;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        const bool bidi = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) ||
                          u == 0x200E || u == 0x200F;
        if (bidi || (c.category() == QChar::Other_Control && u != u'\t'))
            text += escapedUnit(u);
        else
            text += c;
    }
    return text;
}

// Names in messages stand out from the sentence around them. A long one is cut in the
// middle, keeping its beginning and the file name at its end, so that the message still
// fits an alert. The quotes are the language's own.
inline constexpr qsizetype kQuotedNameLength = 80;
inline QString quoted(const QString& shown) {
    const QString name = printableText(shown);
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
