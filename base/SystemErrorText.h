#pragma once

// The system's error texts in the user's language. The C library speaks English (the
// program keeps its messages locale at C so printed lines stay as scripts expect); what a
// window or the tool tells a teacher goes through the catalogue for the common causes.

#include <QString>

namespace base {

// errno's text now, as the C library words it: what a stored reason carries, translated
// (translatedSystemError) where a teacher reads it.
QString errnoText();

// The error number's text in the user's language; the C library's own for uncommon ones.
QString systemErrorText(int errorNumber);

// `text` as the C library words it ("Permission denied", std::error_code::message(),
// QFile::errorString()), in the user's language when it is one of the common causes;
// anything else unchanged.
QString translatedSystemError(const QString& text);

} // namespace base
