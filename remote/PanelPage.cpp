/*
 * Turns a request path into a body and its content type: a language's texts are made into JSON on
 * each call, the page's files are read from Qt resources. The path must already be normalised,
 * since both lookups match it whole. An empty result means an unknown path or a resource that does
 * not open.
 */
#include "remote/PanelPage.h"

#include "remote/PanelTexts.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>

// The page lives in a static library, where nothing else would pull it in.
static void initPageResource() {
    // Kept outside the namespace, because the macro declares a function that must be global.
    Q_INIT_RESOURCE(norq_web);
}

namespace remote {
namespace {

struct Served {
    const char* path;
    const char* resource;
    const char* contentType;
};

const Served kFiles[] = {
    {"/", ":/web/index.html", "text/html; charset=utf-8"},
    {"/app.js", ":/web/app.js", "text/javascript; charset=utf-8"},
    {"/style.css", ":/web/style.css", "text/css; charset=utf-8"},
    {"/icon.svg", ":/web/icon.svg", "image/svg+xml"},
};

} // namespace

std::optional<PageFile> pageFile(const QString& path) {
    initPageResource();
    // "/texts/de.json" captures "de"; "/texts/DE.json" falls through to the table and finds
    // nothing.
    static const QRegularExpression texts(QStringLiteral("^/texts/([a-z]{2})\\.json$"));
    if (const auto match = texts.match(path); match.hasMatch())
        return PageFile{
            "application/json",
            QJsonDocument(panelTexts(match.captured(1))).toJson(QJsonDocument::Compact)};
    for (const Served& file : kFiles) {
        if (path != QLatin1String(file.path))
            continue;
        QFile resource(QString::fromLatin1(file.resource));
        if (!resource.open(QIODevice::ReadOnly))
            return std::nullopt; // a build without the page
        return PageFile{file.contentType, resource.readAll()};
    }
    return std::nullopt;
}

} // namespace remote
