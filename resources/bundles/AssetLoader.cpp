#include "resources/bundles/AssetLoader.h"

#include <utility>

#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetMgr.h"

namespace VelaBundle {

void AssetLoader::initilizeAsyc(const std::string& root, const std::string& manifestName,
                                std::function<void(bool)> completion) {
    AssetMgr::Initilize();
    AssetMgr::Instance()->initilizeAsyc(root, manifestName, std::move(completion));
}

void AssetLoader::WWW(const std::string& path, CompleteHandler complete, FailHandler fail, ProgressHandler progress,
                      bool isAsync, bool isBuildIn, bool isPriority) {
    if (AssetMgr* mgr = AssetMgr::Instance())
        mgr->WWW(path, std::move(complete), std::move(fail), std::move(progress), isAsync, isBuildIn, isPriority);
}

std::shared_ptr<VelaAsset> AssetLoader::GetAsset(const std::string& path) { return AssetCache::GetAsset(path); }

std::shared_ptr<engine::Shader> AssetLoader::GetShader(const std::string& name) { return AssetMgr::GetShader(name); }

void AssetLoader::AddAssetRef(const std::string& path) { AssetCache::AddAssetRef(path); }

void AssetLoader::ReleaseAsset(const std::string& /*path*/, bool /*clear*/) {}

void AssetLoader::ClearUnused() { AssetCache::ClearUnused(); }

void AssetLoader::Dispose() { AssetMgr::Release(); }

}  // namespace VelaBundle
