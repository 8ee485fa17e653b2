#pragma once
// Where an archive entry may be written below one destination folder, and the file opened
// there, without ever following a symbolic link already on disk; the safe-path part of every
// extraction (zip archives through ZipExtractor, packed script archives through nox-pack).
//
// An entry name is split on "/": an absolute name, a ".." component or a joined, normalised
// path that leaves the destination is refused. Folders below the destination are made one
// level at a time with lstat/mkdir, so a link on the way is never followed and a file in the
// way is never deleted; the file itself is opened with O_NOFOLLOW. Refusals are logged as
// warnings naming the entry ("<kind> "<name>" not extracted: <why>"). The destination folder
// itself is taken as given. One thread per object.
#include <optional>
#include <string>
#include <vector>

namespace VelaUtils {

class ExtractTarget {
public:
    enum class Result { Ready, Skipped, Failed };

    // kind names the entries in warnings, e.g. "zip entry".
    ExtractTarget(std::string destination, std::string kind)
        : destination_(std::move(destination)), kind_(std::move(kind)) {}

    const std::string& destination() const { return destination_; }

    // Logs the warning for an entry that is not extracted.
    void Warn(const std::string& name, const std::string& why) const;

    // The entry's path below the destination as components ("." and empty ones dropped), or
    // nullopt (warning logged).
    std::optional<std::vector<std::string>> Resolve(const std::string& name) const;

    // A folder entry: makes its folders. Ready with path set to the folder; Skipped (warning
    // logged) when a link or a file is on the way; Failed with error set.
    Result MakeFolder(const std::string& name, std::string& path, std::string& error) const;

    // A file entry, before its bytes are read: resolves it, makes its parent folders and
    // checks that no link is at its place. Ready with path set; Skipped (warning logged);
    // Failed with error set (a file in the way of a parent folder counts as a failure).
    Result PrepareFile(const std::string& name, std::string& path, std::string& error) const;

    // Opens a prepared file for writing (created or truncated, mode 0644) without following
    // a link put there since. Ready with fd set; Skipped (warning logged) for a link; Failed
    // with error set.
    Result OpenFile(const std::string& name, const std::string& path, int& fd, std::string& error) const;

private:
    enum class Folders { Ready, Unsafe, Blocked, Failed };
    // Makes destination/components[0..count) one level at a time without following links.
    Folders makeFolders(const std::vector<std::string>& components, size_t count, std::string& path,
                        std::string& error) const;

    std::string destination_;
    std::string kind_;
};

}  // namespace VelaUtils
