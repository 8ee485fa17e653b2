#pragma once
// The one UTF-8 encoder: appends a code point to a byte string. Used by the system's text
// helpers and by anything else that turns code points into UTF-8. Pure function, any thread.
#include <string>

namespace base {

inline constexpr char32_t kReplacementCodePoint = 0xFFFD;

// Appends codePoint as one to four UTF-8 bytes. A surrogate (U+D800..U+DFFF) or a value above
// U+10FFFF is not a character and is written as U+FFFD.
inline void AppendUtf8(std::string& out, char32_t codePoint) {
    char32_t cp = codePoint;
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementCodePoint;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace base
