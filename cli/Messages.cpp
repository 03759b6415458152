/*
 * Fills numbered placeholders in translated sentences and prints them to stderr, and translates
 * reasons that come from elsewhere.
 */
#include "cli/Messages.h"

#include "base/SystemErrorText.h"

#include <cstdio>
#include <vector>

namespace cli {

std::string filled(const QString& form, std::initializer_list<std::string_view> values) {
    const QByteArray text = form.toUtf8();
    const std::vector<std::string_view> given(values);
    std::string line;
    line.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t number = size_t(next - '0');
        // Numbers start at 1: "%2 in %1" with "a" and "b" gives "b in a". A placeholder without a
        // value, such as "%3" here, and a "%" at the end are copied as they stand.
        if (text[i] == '%' && next >= '1' && next <= '9' && number <= given.size()) {
            line += given[number - 1];
            ++i;
        } else {
            line += text[i];
        }
    }
    return line;
}

void complain(const QString& form, std::initializer_list<std::string_view> values) {
    std::fprintf(stderr, "%s\n", filled(form, values).c_str());
}

std::string reasonText(const QString& reason) {
    return base::translatedSystemError(reason).toUtf8().toStdString();
}

} // namespace cli
