#pragma once

// Text helpers of the camera layer: printf-style formatting for its fixed layouts, and
// ASCII classification that never depends on the locale or on the sign of char.

#include <cstddef>
#include <string>
#include <string_view>

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string
uvcStringWithFormat(const char* format, ...);

inline bool uvcIsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool uvcIsDigit(char c) {
    return c >= '0' && c <= '9';
}
// The C locale's white space.
inline bool uvcIsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
inline char uvcLowercase(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string uvcLowercase(std::string_view text);
bool uvcEqualIgnoringCase(std::string_view a, std::string_view b);
// Whether the NUL-terminated `text` begins with `prefix`, ignoring ASCII case.
bool uvcHasPrefixIgnoringCase(const char* text, std::string_view prefix);
