#pragma once
// Asset bundles: files that carry a set of assets, loaded from a file, a byte range of a file
// or memory, synchronously or on a later frame.
//
// File format: a zip archive (any libzip-readable compression) holding
//   "bundle-index.json"  the index (AssetBundleIndex.h): the bundle's name, its dependencies,
//                        and per asset its lower-case name, type and entry;
//   the asset entries    stored forms by type (AssetType.h): JSON descriptions for prefabs,
//                        materials, sprites, data assets and the other typed assets; PNG bytes
//                        or a size description for textures; raw bytes for text assets.
// A bundle opens only when the archive is consistent (every entry lies inside the bytes, the
// central directory matches the local headers), its index reads as valid (see
// AssetBundleIndex.h for the name checks) and every entry the index names is in the archive.
// The reason a bundle does not open is logged as an engine error naming the path.
//
// Assets are built on their first LoadAsset and cached per bundle: later loads give the same
// object. Objects are held by shared_ptr and outlive the bundle when the holder keeps them.
// Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Routine.h"
#include "platform/engine/assets/AssetBundleIndex.h"
#include "platform/engine/scene/Object.h"

typedef struct zip zip_t;

namespace engine {

class AssetBundle;

// An asynchronous bundle load: done on a later frame (never inside the call that made it).
// A routine waits for it with co_await *request, or with a named WaitUntil (see Routine.h on
// temporaries that capture a shared_ptr).
class AssetBundleCreateRequest {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    // Null when the load failed (the reason was logged) or is not done yet.
    std::shared_ptr<AssetBundle> assetBundle() const { return bundle_; }

    // Awaiting the request resumes the routine in the first routine phase after it is done.
    // The awaiter holds a plain pointer: the routine's own share of the request keeps it.
    struct Awaiter {
        const AssetBundleCreateRequest* request;
        bool await_ready() const noexcept { return request->done_; }
        void await_suspend(Routine::Handle h) const {
            WaitUntil{[r = request] { return r->done_; }}.await_suspend(h);
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const noexcept { return Awaiter{this}; }

private:
    friend class AssetBundle;
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundle : public Object {
public:
    ~AssetBundle() override;

    // Null (the reason logged as an engine error naming the path) when the file is missing or
    // is not a valid bundle. path: a plain path, a "file://" URL, or the Android
    // streaming-assets URL "jar:file://<package>!/assets/<rest>" (reads <package>/assets/<rest>;
    // <rest> must be a relative name without ".."). offset: the bundle starts that many bytes
    // into the file (a package may carry bundles behind a header). crc is not checked.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, uint32_t crc = 0, uint64_t offset = 0);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::vector<uint8_t> bytes);
    // The same load, done at the start of a later frame; awaitable from a routine (co_await
    // *request). With no engine running there is no later frame: the request is done at once,
    // without a bundle, and the reason logged.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(const std::string& path, uint32_t crc = 0,
                                                                       uint64_t offset = 0);

    // The name in the bundle's index (for a bundle built by nox-bundle, its bundle path); the
    // file name when the index names none.
    const std::string& name() const { return name_; }
    // The names the index lists as dependencies (informational: the manifest is what loaders read).
    const std::vector<std::string>& dependencies() const { return index_.dependencies; }
    // Index order; lower-case asset paths. Empty once unloaded.
    std::vector<std::string> GetAllAssetNames() const;
    bool Contains(const std::string& name) const;
    // By asset name, case-insensitively: the full asset path first, else the file name with
    // its extension, else the file name without it; in index order within each. Null when
    // there is none, when its stored form is broken (logged), or after Unload (logged). The
    // typed form gives the first matching asset that is a T.
    std::shared_ptr<Object> LoadAsset(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> LoadAsset(const std::string& name) const;
    // Every asset in index order (the broken ones left out).
    std::vector<std::shared_ptr<Object>> LoadAllAssets() const;
    // Drops the bundle's data. Objects already taken stay valid; with unloadAllLoadedObjects
    // they are marked destroyed (IsDestroyed; a prefab's template too). Idempotent.
    void Unload(bool unloadAllLoadedObjects);
    bool IsUnloaded() const { return unloaded_; }

    // Loaded (not unloaded) bundles, for tests and the unused-asset release.
    static size_t LoadedCount();
    // The first asset of that name that is a T in the loaded bundles, in load order (a prefab's
    // reference to an asset of a dependency bundle); null when none has it.
    template <class T>
    static std::shared_ptr<T> FindLoadedAsset(const std::string& name);
    // Drops, in every loaded bundle, the cached objects that nobody else holds; a later
    // LoadAsset builds them again. Returns how many were dropped (Resources::UnloadUnusedAssets).
    static size_t ReleaseUnusedAssets();

private:
    AssetBundle() = default;
    // A snapshot of the registry; main thread, where bundles are loaded and dropped.
    static std::vector<const AssetBundle*> LoadedBundles();
    static std::shared_ptr<AssetBundle> Open(std::vector<uint8_t> bytes, const std::string& where, std::string fallbackName);
    // Indices of the assets that match name, best match first.
    std::vector<size_t> Matches(const std::string& name) const;
    std::shared_ptr<Object> LoadAt(size_t index) const;
    size_t ReleaseUnused();

    std::string name_;
    std::string where_;  // the path (or "<memory>") for messages
    AssetBundleIndex index_;
    std::vector<uint8_t> bytes_;
    zip_t* zip_ = nullptr;
    std::vector<uint64_t> entries_;  // zip entry index by asset index
    // Asset indices by full name, by file name and by file name without extension.
    std::array<std::unordered_map<std::string, std::vector<size_t>>, 3> lookup_;
    mutable std::vector<std::shared_ptr<Object>> cache_;  // by asset index; null until loaded
    mutable std::vector<bool> broken_;                    // a load failed: not retried, logged once
    bool unloaded_ = false;
    bool registered_ = false;  // listed among the loaded bundles
};

template <class T>
std::shared_ptr<T> AssetBundle::LoadAsset(const std::string& name) const {
    for (size_t i : Matches(name))
        if (auto typed = std::dynamic_pointer_cast<T>(LoadAt(i))) return typed;
    return nullptr;
}

template <class T>
std::shared_ptr<T> AssetBundle::FindLoadedAsset(const std::string& name) {
    for (const AssetBundle* bundle : LoadedBundles())
        if (auto asset = bundle->LoadAsset<T>(name)) return asset;
    return nullptr;
}

}  // namespace engine
