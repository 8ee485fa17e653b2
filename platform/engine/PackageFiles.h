#pragma once
// Reads of the application package folder (Application::packageFolder()) the way the engine's
// web request and the package's asset reader reach them on a device.
//
// Package URLs: "jar:file://<package>!/assets/<name>" (Android streaming assets),
// "file://<path>" and a bare path. Every one must name a file inside the package folder: the
// jar form must name this package, and no name may be absolute where a relative one is meant
// or hold a ".." part. Nothing here goes to the network. Any thread (the package folder is
// read-only while the client runs).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PackageFiles {
public:
    // True for a relative name that stays below its folder: not empty, no leading "/" or "\",
    // no drive letter, no NUL, and no "." or ".." part ("/" and "\" both separate parts;
    // empty parts are allowed, "a//b" is "a/b").
    static bool IsSafeRelativeName(std::string_view name);
    // <package>/assets/<name>, or nullopt when name is not a safe relative name.
    static std::optional<std::string> AssetPath(std::string_view name);
    // The bytes of the file a package URL names. nullopt with error set when the URL names no
    // file inside the package folder, or the file is missing or unreadable.
    static std::optional<std::vector<uint8_t>> ReadUrl(std::string_view url, std::string& error);
    // The package file a URL names (not checked for existence), or nullopt with error set.
    static std::optional<std::string> ResolveUrl(std::string_view url, std::string& error);
};

}  // namespace engine
