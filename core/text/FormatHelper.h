#pragma once
// Fills named placeholders ("{name}", word characters between braces, any case) of a format
// text from name-value pairs; the Lua API's format call uses it. Main thread.
//
// A single instance: created by Initilize, released by Release.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FormatHelper {
public:
    // Creates the instance; later calls do nothing.
    static void Initilize();
    // The instance, or null before Initilize and after Release.
    static FormatHelper* Instance() { return instance_.get(); }
    // Drops the instance. A second call does nothing.
    static void Release() { instance_.reset(); }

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

    static std::unique_ptr<FormatHelper> instance_;
};
