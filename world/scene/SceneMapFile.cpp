/*
 * Finds and reads the per-map text files through the file proxy. ReadText runs the whole path:
 * PathsOf checks the name and builds both paths, Exists separates a map without data from a
 * failure, and LoadText reads the content.
 */
#include "world/scene/SceneMapFile.h"

#include <algorithm>
#include <cctype>

#include "core/config/AppPath.h"
#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "resources/FileProxy.h"

namespace SceneMapFile {

// ".." is refused anywhere in the name, so "a..b" fails too, while a single dot inside it, as in
// "city.1", passes.
bool IsMapName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos && name.find("..") == std::string::npos && name != ".";
}

// Does not check the name itself; PathsOf does that first. The whole path is lower-cased, folder
// included: "data/map/" with "City01" gives "data/map/city01.txt" on a phone and keeps its capital
// elsewhere.
std::string RelativePath(const std::string& folder, const std::string& name) {
    std::string path = folder + name + ".txt";
    const auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)
        std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) { return std::tolower(c); });
    return path;
}

std::optional<Paths> PathsOf(const std::string& folder, const std::string& name) {
    if (!IsMapName(name)) return std::nullopt;
    Paths paths;
    paths.relative = RelativePath(folder, name);
    paths.whole = VelaUtils::PathText::Join(AppPath::ScriptPath, paths.relative);
    return paths;
}

bool Exists(const Paths& paths) { return VelaFile::FileProxy::IsFileExists(paths.whole, paths.relative); }

std::optional<std::vector<uint8_t>> LoadBytes(const Paths& paths) {
    return VelaFile::FileProxy::LoadFileBytes(paths.whole, paths.relative);
}

std::optional<std::string> LoadText(const Paths& paths) {
    std::optional<std::vector<uint8_t>> bytes = LoadBytes(paths);
    if (!bytes) return std::nullopt;
    // The bytes are copied unchanged, with no text conversion. An empty file gives an empty
    // string, not nullopt.
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::string> ReadText(const std::string& folder, const std::string& name, const std::string& owner,
                                    std::string& relative) {
    const std::optional<Paths> paths = PathsOf(folder, name);
    if (!paths) {
        engine::Debug::LogError(owner + ": map name \"" + name + "\" is not a single file name; nothing is read");
        return std::nullopt;
    }
    // Set before the existence test, so the caller has the path even when the file is missing; a
    // refused name leaves relative untouched.
    relative = paths->relative;
    if (!Exists(*paths)) return std::nullopt;
    std::optional<std::string> text = LoadText(*paths);
    if (!text) engine::Debug::LogError(owner + ": " + relative + " could not be read");
    return text;
}

}  // namespace SceneMapFile
