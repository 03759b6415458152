#pragma once

// The room's web page as the panel server hands it out: its few files, built into the
// program, and its texts in the browser's language. Nothing here needs the token: the page
// holds no secret and asks for the token itself.

#include <QByteArray>
#include <QString>

#include <optional>

namespace remote {

struct PageFile {
    QByteArray contentType;
    QByteArray body;
};

// The file at a normalised path: "/" is the page, "/texts/LANGUAGE.json" its texts; nothing
// for any other path.
std::optional<PageFile> pageFile(const QString& path);

} // namespace remote
