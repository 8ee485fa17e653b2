#pragma once
// ASCII case helpers: only 'A'..'Z' and 'a'..'z' change case; every other byte, including the
// bytes of UTF-8 sequences, is left as it is. Independent of the C locale. Pure functions, any
// thread.
#include <string>
#include <string_view>

namespace base {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline void AsciiLowerInPlace(std::string& text) {
    for (char& c : text) c = AsciiLower(c);
}

inline std::string AsciiLowered(std::string_view text) {
    std::string out(text);
    AsciiLowerInPlace(out);
    return out;
}

// Equal when the two texts differ only in the case of ASCII letters.
constexpr bool AsciiEqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

constexpr bool AsciiStartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && AsciiEqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

constexpr bool AsciiEndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && AsciiEqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

}  // namespace base
