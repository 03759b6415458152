#pragma once

// The tool's own sentences in the user's language. Their source texts are English, which is
// also what a Spanish or C locale prints: those install no catalogue, so scripts that read
// the tool's lines there see them as they always were.

#include <QCoreApplication>
#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

// The catalogues' context for every sentence of norq-camctl.
class Camctl {
    Q_DECLARE_TR_FUNCTIONS(Camctl)
};

namespace cli {

// `form` with %1 … %9 replaced by `values` in one pass, the values as the bytes they are
// (a name typed in the shell, a path), so a "%2" inside a name stays as it is.
std::string filled(const QString& form, std::initializer_list<std::string_view> values = {});

// `filled` as one line on stderr.
void complain(const QString& form, std::initializer_list<std::string_view> values = {});

// A reason that came from the store or the system, in the user's language where the
// catalogue knows it.
std::string reasonText(const QString& reason);

} // namespace cli
