#pragma once
// One folder to pack into a zip archive (see ZipClass::ZipFileFromDirectory). Complete once
// constructed: the lists are not refreshed when the folder changes later.
#include <optional>
#include <string>
#include <vector>

namespace VelaZip {

class ZipData {
public:
    // Walks folder at once; files whose path ends with one of filter's texts are left out.
    ZipData(std::string folder, std::optional<std::vector<std::string>> filter = std::nullopt);

    std::string path;      // the folder, as given
    std::string pathMark;  // cut from file paths to form entry names (ends just before the folder's name)
    std::vector<std::string> files;  // every file under path, "/" separated, filter applied
    std::vector<std::string> paths;  // every folder under path (itself included) with nothing in it
    std::optional<std::vector<std::string>> filter;

    // path without one trailing "/", cut just after its last "/"; the whole of it without a "/".
    static std::string MarkOf(const std::string& folder);
};

}  // namespace VelaZip
