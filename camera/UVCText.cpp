/*
 * Formats text into strings of exactly the needed length and compares text by folding ASCII
 * letters only.
 */
#include "camera/UVCText.h"

#include <cstdarg>
#include <cstdio>

std::string uvcStringWithFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Measuring uses up a va_list, so it works on a copy and leaves the original for the writing
    // pass.
    va_list measuring;
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::string text;
    if (length > 0) {
        text.resize(size_t(length));
        // The extra byte is the terminating NUL, which lands on the string's own terminator.
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

std::string uvcLowercase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = uvcLowercase(c);
    return lower;
}

bool uvcEqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (uvcLowercase(a[i]) != uvcLowercase(b[i]))
            return false;
    return true;
}

bool uvcHasPrefixIgnoringCase(const char* text, std::string_view prefix) {
    // Testing for NUL first stops a short text from being read past its end.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (text[i] == '\0' || uvcLowercase(text[i]) != uvcLowercase(prefix[i]))
            return false;
    return true;
}
