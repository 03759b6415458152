#pragma once

// The text members of a scene record as every reader and writer of it takes them.

#include <QString>

// A text member never begins with U+FEFF: one there is dropped when a record is read and
// when it is written. Parsers disagree on it (Qt's drops a mark written as bytes and keeps
// one written as an escape), and what is written must read back the same.
QString withoutLeadingByteOrderMarks(QString text);
