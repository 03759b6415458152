#include "cli/RowOutput.h"

#include <algorithm>

namespace cli {

// A name may hold any character; these four would break the rows or make the escapes
// ambiguous.
QString escapedField(const QString& name) {
    if (std::none_of(name.cbegin(), name.cend(),
                     [](QChar c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u'\\'; }))
        return name; // shared, not copied: the usual name
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        switch (c.unicode()) {
        case '\t':
            text += QLatin1String("\\t");
            break;
        case '\n':
            text += QLatin1String("\\n");
            break;
        case '\r':
            text += QLatin1String("\\r");
            break;
        case '\\':
            text += QLatin1String("\\\\");
            break;
        default:
            text += c;
        }
    }
    return text;
}

} // namespace cli
