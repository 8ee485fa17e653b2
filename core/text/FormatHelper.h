#pragma once
// Fills named placeholders ("{name}", word characters between braces, any case) of a format
// text from name-value pairs; the Lua API's format call uses it. One lazily created instance,
// used on the main thread.
#include <map>
#include <string>
#include <string_view>
#include <vector>

class FormatHelper {
public:
    static FormatHelper& Instance();

    // "" for an empty format. Else values are read as pairs (name at an even index, its value
    // after it; a trailing name is ignored; a repeated name keeps its last value), each
    // placeholder becomes the value stored under its whole text (braces included) or "", and
    // every backslash-n pair becomes a line feed.
    std::string GetParams(std::string_view format, const std::vector<std::string>& values);
    // The stored value of a placeholder text, or "".
    std::string MyReplace(std::string_view match) const;

    std::map<std::string, std::string, std::less<>> currValues;
    std::string mLanguage = "zh_cn";

private:
    FormatHelper() = default;
};
