#include "core/io/ExtractTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/text/PathText.h"
#include "platform/engine/Log.h"

namespace VelaUtils {

namespace fs = std::filesystem;

void ExtractTarget::Warn(const std::string& name, const std::string& why) const {
    engine::Debug::LogWarning(kind_ + " \"" + name + "\" not extracted: " + why);
}

std::optional<std::vector<std::string>> ExtractTarget::Resolve(const std::string& name) const {
    if (name.empty()) {
        Warn(name, "names no file");
        return std::nullopt;
    }
    if (name.front() == '/') {
        Warn(name, "absolute path");
        return std::nullopt;
    }
    std::vector<std::string> components;
    size_t pos = 0;
    while (pos <= name.size()) {
        size_t cut = name.find('/', pos);
        if (cut == std::string::npos) cut = name.size();
        std::string part = name.substr(pos, cut - pos);
        pos = cut + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            Warn(name, "\"..\" in the path");
            return std::nullopt;
        }
        components.push_back(std::move(part));
    }
    // The joined path, normalised, must still begin with the normalised destination.
    fs::path base = fs::path(destination_).lexically_normal();
    fs::path joined = base;
    for (const std::string& c : components) joined /= c;
    joined = joined.lexically_normal();
    auto [b, j] = std::mismatch(base.begin(), base.end(), joined.begin(), joined.end());
    if (b != base.end() && !(b->empty() && std::next(b) == base.end())) {
        Warn(name, "outside the destination");
        return std::nullopt;
    }
    return components;
}

ExtractTarget::Folders ExtractTarget::makeFolders(const std::vector<std::string>& components, size_t count,
                                                  std::string& path, std::string& error) const {
    path = destination_;
    for (size_t i = 0; i < count; ++i) {
        path = PathText::Join(path, components[i]);
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                error = "cannot inspect " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
            if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) {
                error = "cannot create folder " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
            if (::lstat(path.c_str(), &st) != 0) {
                error = "cannot inspect " + path + ": " + std::strerror(errno);
                return Folders::Failed;
            }
        }
        if (S_ISLNK(st.st_mode)) return Folders::Unsafe;
        if (!S_ISDIR(st.st_mode)) return Folders::Blocked;
    }
    return Folders::Ready;
}

ExtractTarget::Result ExtractTarget::MakeFolder(const std::string& name, std::string& path, std::string& error) const {
    auto components = Resolve(name);
    if (!components) return Result::Skipped;
    switch (makeFolders(*components, components->size(), path, error)) {
        case Folders::Ready: return Result::Ready;
        case Folders::Unsafe: Warn(name, "a symbolic link is on its path"); return Result::Skipped;
        case Folders::Blocked: Warn(name, "a file is in the way of the folder"); return Result::Skipped;
        case Folders::Failed: return Result::Failed;
    }
    return Result::Failed;
}

ExtractTarget::Result ExtractTarget::PrepareFile(const std::string& name, std::string& path, std::string& error) const {
    auto components = Resolve(name);
    if (!components) return Result::Skipped;
    if (components->empty()) {
        Warn(name, "names no file");
        return Result::Skipped;
    }
    switch (makeFolders(*components, components->size() - 1, path, error)) {
        case Folders::Ready: break;
        case Folders::Unsafe: Warn(name, "a symbolic link is on its path"); return Result::Skipped;
        case Folders::Blocked: error = "a file is in the way of a folder of " + name; return Result::Failed;
        case Folders::Failed: return Result::Failed;
    }
    path = PathText::Join(path, components->back());
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        Warn(name, "a symbolic link is at its place");
        return Result::Skipped;
    }
    return Result::Ready;
}

ExtractTarget::Result ExtractTarget::OpenFile(const std::string& name, const std::string& path, int& fd,
                                              std::string& error) const {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return Result::Ready;
    if (errno == ELOOP) {
        Warn(name, "a symbolic link is at its place");
        return Result::Skipped;
    }
    error = "cannot create " + path + ": " + std::strerror(errno);
    return Result::Failed;
}

}  // namespace VelaUtils
