#pragma once

// The room page's texts in one language: the window's own words for what the window also
// shows (pickers, movement buttons, the lock, the status line) and the page's few of its own,
// all from the program's catalogues, so the page and the window say the same.

#include <QJsonObject>
#include <QString>

namespace remote {

// {"key": text, ...} for "es", "ca", "gl", "eu" or "en"; Spanish for any other language.
// The status texts keep their "%1" for the scene's name.
QJsonObject panelTexts(const QString& language);

} // namespace remote
