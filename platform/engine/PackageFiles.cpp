// URL forms accepted, and why each is confined to the package folder:
//   jar:file://<package>!/assets/<name>  the Android streaming-assets URL; <package> must be
//                                        this package and <name> a safe relative name.
//   file://<path>, <path>                other platforms' streaming assets; the path is made
//                                        lexically normal and must lie below the package.
// A name from configuration or scripts could otherwise read any file of the device.
#include "platform/engine/PackageFiles.h"

#include <filesystem>

#include "platform/base/FileRead.h"
#include "platform/engine/Application.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJarPrefix = "jar:file://";
constexpr std::string_view kFilePrefix = "file://";
constexpr std::string_view kAssetsMark = "!/assets/";

// substr stops at the end of text, so a text shorter than head compares unequal and nothing is
// read past its end.
bool StartsWith(std::string_view text, std::string_view head) { return text.substr(0, head.size()) == head; }

// True when path, made lexically normal, lies strictly below folder.
bool Below(const fs::path& folder, const fs::path& path) {
    fs::path base = folder.lexically_normal();
    fs::path p = path.lexically_normal();
    auto b = base.begin(), be = base.end();
    auto i = p.begin(), ie = p.end();
    for (; b != be; ++b, ++i) {
        if (b->empty()) continue;  // trailing separator of the folder
        // Whole parts are compared, not characters: with the folder /a/app, the path /a/app2/x
        // fails at "app2", where a plain prefix test would accept it.
        if (i == ie || *i != *b) return false;
    }
    return i != ie;
}

}  // namespace

bool PackageFiles::IsSafeRelativeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    // A drive prefix has no leading slash, so "C:x" needs its own test. Only the second character
    // is looked at; a colon further on is allowed.
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    // With <= a trailing separator gives one last empty part, which is allowed: for "a/" start
    // goes 0, 2 and then 3, which ends the loop.
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part == "." || part == "..") return false;
        start = end + 1;
    }
    // The system's file calls end a name at a NUL, so the file opened would not be the one whose
    // name was checked.
    return name.find('\0') == std::string_view::npos;
}

std::optional<std::string> PackageFiles::AssetPath(std::string_view name) {
    if (!IsSafeRelativeName(name)) return std::nullopt;
    return Application::packageFolder() + "/assets/" + std::string(name);
}

std::optional<std::string> PackageFiles::ResolveUrl(std::string_view url, std::string& error) {
    const std::string package = Application::packageFolder();
    // Refused before any path is built: with an empty folder AssetPath would give "/assets/...",
    // at the root of the file system.
    if (package.empty()) {
        error = "no application package folder";
        return std::nullopt;
    }
    if (StartsWith(url, kJarPrefix)) {
        std::string_view rest = url.substr(kJarPrefix.size());
        size_t mark = rest.find(kAssetsMark);
        if (mark == std::string_view::npos) {
            error = "package URL without \"!/assets/\": " + std::string(url);
            return std::nullopt;
        }
        std::error_code ec;
        // Both sides are made absolute and normal first, so a URL that spells the package /x/./p
        // still matches /x/p.
        if (fs::absolute(fs::path(rest.substr(0, mark)), ec).lexically_normal() !=
            fs::absolute(fs::path(package), ec).lexically_normal()) {
            error = "package URL names another package: " + std::string(url);
            return std::nullopt;
        }
        std::string_view name = rest.substr(mark + kAssetsMark.size());
        auto path = AssetPath(name);
        if (!path) error = "unsafe asset name in package URL: " + std::string(url);
        return path;
    }
    std::string_view pathText = StartsWith(url, kFilePrefix) ? url.substr(kFilePrefix.size()) : url;
    for (char c : pathText) {
        if (c == '\0') {
            error = "NUL in package URL";
            return std::nullopt;
        }
    }
    fs::path path(pathText);
    // Must come before the path is made normal, which folds ".." away: /p/a/../b would become /p/b
    // and pass Below, though the file system can end up elsewhere when a is a symbolic link.
    for (const fs::path& part : path) {
        if (part == "..") {
            error = "\"..\" in package URL: " + std::string(url);
            return std::nullopt;
        }
    }
    std::error_code ec;
    // A relative path is taken from the process's current directory, not from the package folder,
    // so a bare "cfg.txt" passes only when that directory is within the package.
    fs::path absolute = fs::absolute(path, ec);
    fs::path folder = fs::absolute(package, ec);
    if (ec || !Below(folder, absolute)) {
        error = "URL outside the application package: " + std::string(url);
        return std::nullopt;
    }
    return absolute.lexically_normal().string();
}

std::optional<std::vector<uint8_t>> PackageFiles::ReadUrl(std::string_view url, std::string& error) {
    auto path = ResolveUrl(url, error);
    if (!path) return std::nullopt;
    std::error_code ec;
    // A folder also counts as not found. The error code overload keeps a failed query from
    // throwing; it gives false instead.
    if (!fs::is_regular_file(*path, ec)) {
        error = "not found: " + std::string(url);
        return std::nullopt;
    }
    auto bytes = base::ReadFileBytes(*path);
    if (!bytes) error = "cannot read " + *path;
    return bytes;
}

}  // namespace engine
