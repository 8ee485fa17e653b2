#pragma once
// The static facade of the bundle services; every operation forwards to the request queue,
// the asset cache or the manifest. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/render/Shader.h"
#include "resources/bundles/LoaderItem.h"

namespace VelaBundle {

class AssetLoader {
public:
    // Makes the request queue (with the task host, scheduler and cache) when needed, then reads
    // the manifest; completion gets whether it was read.
    static void initilizeAsyc(const std::string& root, const std::string& manifestName, std::function<void(bool)> completion);
    // A request of type WWW; nothing when the request queue does not exist.
    static void WWW(const std::string& path, CompleteHandler complete, FailHandler fail = nullptr,
                    ProgressHandler progress = nullptr, bool isAsync = true, bool isBuildIn = false,
                    bool isPriority = false);
    // The cached asset of the bundle, or null.
    static std::shared_ptr<VelaAsset> GetAsset(const std::string& path);
    static std::shared_ptr<engine::Shader> GetShader(const std::string& name);
    // Refreshes the last use of the bundle's cached recursive dependencies.
    static void AddAssetRef(const std::string& path);
    // No effect: bundles leave the cache only by its sweep.
    static void ReleaseAsset(const std::string& path, bool clear);
    // The cache sweep now.
    static void ClearUnused();
    // Releases the request queue and everything it made.
    static void Dispose();
};

}  // namespace VelaBundle
