#pragma once
// Small text operations on paths shared by the file, zip and text utilities. Stateless.
#include <string>
#include <string_view>

namespace VelaUtils {

class PathText {
public:
    // a and b joined with "/": an empty side gives the other, a b that starts with "/" wins,
    // and no separator is added when a already ends with "/" or "\".
    static std::string Join(std::string_view a, std::string_view b);
    // Every occurrence of from (non-empty) replaced by to, scanning left to right once.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    static std::string Slashes(std::string_view text) { return ReplaceAll(text, "\\", "/"); }
    static bool EndsWith(std::string_view text, std::string_view end) {
        return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
    }
    // ASCII letters lower-cased; other bytes (and so every non-ASCII character) kept.
    static std::string ToLowerAscii(std::string_view text);
    // The last path component (after the last "/" or "\"); the whole text when there is none.
    static std::string_view LastComponent(std::string_view path);
};

}  // namespace VelaUtils
