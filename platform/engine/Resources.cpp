/*
 * Turns a resource path into an object: the path is checked, the extensions of the wanted type are
 * tried in order, and the first file found decides. Text is read afresh on each call, while typed
 * assets go through LoadTyped and a shared cache. The typed Load templates only cast what
 * LoadTyped returns; Load<Object> tries type after type and then text. UnloadUnusedAssets drops
 * the cached objects that nobody else holds.
 */
#include "platform/engine/Resources.h"

#include <filesystem>
#include <map>

#include "platform/base/FileRead.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/assets/AssetBundle.h"
#include "platform/engine/assets/AssetType.h"

namespace engine {
namespace {
constexpr const char* kExtensions[] = {".txt", ".json", ".bytes", ".xml", ".csv"};
// Load<Object> tries the typed assets in this order, then the text extensions.
constexpr AssetType kTypedOrder[] = {AssetType::Prefab,    AssetType::Material,  AssetType::Sprite,
                                     AssetType::Texture2D, AssetType::Shader,    AssetType::AudioClip,
                                     AssetType::AnimatorController, AssetType::Font, AssetType::VideoClip,
                                     AssetType::DataAsset, AssetType::AnimationClip};

// Typed assets by "<package folder>\n<type>\n<path>": the package folder keeps the entries of
// one engine's package apart from another's. Main thread.
std::map<std::string, std::shared_ptr<Object>>& Cache() {
    static std::map<std::string, std::shared_ptr<Object>> cache;
    return cache;
}

// A resource path stays inside the resource folder: relative, "/"-separated, no empty, "."
// or ".." part, no backslash or drive colon.
bool IsResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // A colon is refused anywhere in the path, not just after a drive letter.
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // With <= the empty part after a trailing slash is still seen: for "Cfg/" start reaches 4, the
    // length, the part is empty and the path is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

std::string Resources::Folder() { return Application::packageFolder() + "/Resources"; }

std::shared_ptr<TextAsset> Resources::Load(std::string_view path) {
    // With no package folder, Folder() would be "/Resources" at the root of the file system, so
    // nothing is looked up.
    if (!IsResourcePath(path) || Application::packageFolder().empty()) return nullptr;
    const std::string base = Folder() + "/" + std::string(path);
    for (const char* ext : kExtensions) {
        std::error_code ec;
        const std::string file = base + ext;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto bytes = base::ReadFileBytes(file);
        // An unreadable file is passed over silently and the next extension is tried, whereas
        // LoadTyped logs an error and stops.
        if (!bytes) continue;
        return std::make_shared<TextAsset>(std::string(path), std::move(*bytes));
    }
    return nullptr;
}

template <>
std::shared_ptr<TextAsset> Resources::Load<TextAsset>(std::string_view path) {
    // Without a template argument this picks the plain overload, as T cannot be deduced from a
    // path, so it does not call itself.
    return Load(path);
}

std::shared_ptr<Object> Resources::LoadTyped(std::string_view path, AssetType type) {
    if (!IsResourcePath(path) || Application::packageFolder().empty()) return nullptr;
    const std::string key = Application::packageFolder() + '\n' + AssetTypeName(type) + '\n' + std::string(path);
    auto& cache = Cache();
    // A hit does not look at the disk: a changed file is seen only after the cached object has
    // been released.
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string base = Folder() + "/" + std::string(path);
    const size_t slash = path.rfind('/');
    // "UI/Icons/star" has its last slash at 8, so the name is "star"; a path without a slash is
    // the name itself.
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    for (std::string_view ext : AssetTypeExtensions(type)) {
        const std::string file = base + std::string(ext);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto bytes = base::ReadFileBytes(file);
        if (!bytes) {
            Debug::LogError("resource '" + std::string(path) + std::string(ext) + "' could not be read");
            // The first file that exists decides, so a bad one ends the search instead of falling
            // through to another extension. Failures are not cached: each later load reads the
            // file and logs again.
            return nullptr;
        }
        std::string error;
        auto asset = BuildAsset(type, name, std::move(*bytes), error);
        if (!asset) {
            Debug::LogError("resource '" + std::string(path) + std::string(ext) + "' is not a valid " + AssetTypeName(type) +
                            ": " + error);
            return nullptr;
        }
        cache.emplace(key, asset);
        return asset;
    }
    return nullptr;
}

// The cast is not checked at run time: T names both the class and the AssetType value, so
// BuildAsset must return a T for that value. Null stays null.
#define NOX_TYPED_RESOURCE(T)                                                 \
    template <>                                                               \
    std::shared_ptr<T> Resources::Load<T>(std::string_view path) {            \
        return std::static_pointer_cast<T>(LoadTyped(path, AssetType::T));    \
    }
NOX_TYPED_RESOURCE(Prefab)
NOX_TYPED_RESOURCE(Material)
NOX_TYPED_RESOURCE(Sprite)
NOX_TYPED_RESOURCE(Texture2D)
NOX_TYPED_RESOURCE(Shader)
NOX_TYPED_RESOURCE(AudioClip)
NOX_TYPED_RESOURCE(AnimatorController)
NOX_TYPED_RESOURCE(Font)
NOX_TYPED_RESOURCE(VideoClip)
NOX_TYPED_RESOURCE(DataAsset)
NOX_TYPED_RESOURCE(AnimationClip)
#undef NOX_TYPED_RESOURCE

template <>
std::shared_ptr<Object> Resources::Load<Object>(std::string_view path) {
    // With both star.prefab and star.mat present, "star" gives the prefab. A type whose file is
    // invalid logs its error and the search moves on to the next type.
    for (AssetType type : kTypedOrder)
        if (auto asset = LoadTyped(path, type)) return asset;
    return Load(path);
}

size_t Resources::UnloadUnusedAssets() {
    size_t released = 0;
    auto& cache = Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        // A count of 1 is the cache's own pointer. An asset that is also held by another cached
        // one, erased later in this pass, still counts 2 here and stays until the next call. Weak
        // pointers do not count as holders.
        if (it->second.use_count() == 1) {
            // erase returns the next entry, so the iterator must not be advanced again in this
            // branch.
            it = cache.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released + AssetBundle::ReleaseUnusedAssets();
}

size_t Resources::CachedAssetCount() { return Cache().size(); }

}  // namespace engine
