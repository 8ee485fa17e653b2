#include "resources/bundles/AssetCache.h"

#include <utility>

#include "core/config/RuntimeSetting.h"
#include "core/timers/TimerMgr.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "resources/bundles/MAssetBundleManifest.h"

namespace VelaBundle {

std::unique_ptr<AssetCache> AssetCache::instance_;
std::function<void()> AssetCache::sweepListener_;

void AssetCache::initilize() {
    if (!instance_) instance_ = std::make_unique<AssetCache>();
}

void AssetCache::Dispose() {
    std::unique_ptr<AssetCache> cache = std::move(instance_);
    if (cache) cache->ClearAll();
}

void AssetCache::SetSweepListener(std::function<void()> listener) { sweepListener_ = std::move(listener); }

AssetCache::AssetCache() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: recycleTime_ = RuntimeSetting::isSimqualityDevice ? 5 : 10; break;
        case engine::RuntimePlatform::IPhonePlayer: recycleTime_ = 5; break;
        default: recycleTime_ = 1; break;
    }
    recycleTimer_ = VelaTimer::TimerMgr::SetEveryMinute(
        VelaTimer::EveryHandler([this](int32_t id, int32_t left) { onRecycleTick(id, left); }), recycleTime_);
}

AssetCache::~AssetCache() {
    if (recycleTimer_ != -1) VelaTimer::TimerMgr::Remove(recycleTimer_);
}

void AssetCache::onRecycleTick(int32_t id, int32_t /*left*/) {
    if (id != recycleTimer_) return;
    if (sweepListener_) sweepListener_();
    ClearUnusedResource();
}

std::shared_ptr<VelaAsset> AssetCache::GetAsset(const std::string& path) {
    return instance_ ? instance_->GetObject(path) : nullptr;
}

void AssetCache::AddAssetRef(const std::string& path) {
    if (!instance_) return;
    std::optional<std::vector<std::string>> dependencies = MAssetBundleManifest::Instance()->GetAllDependencies(path);
    if (!dependencies) return;
    for (const std::string& dependency : *dependencies)
        if (std::shared_ptr<VelaAsset> asset = instance_->GetObject(dependency)) asset->updateUseTime();
}

void AssetCache::ClearUnused() {
    if (instance_) instance_->ClearUnusedResource();
}

std::shared_ptr<VelaAsset> AssetCache::GetObject(const std::string& path) const {
    auto at = objects_.find(base::AsciiLowered(path));
    return at == objects_.end() ? nullptr : at->second;
}

void AssetCache::AddObject(std::shared_ptr<VelaAsset> asset) {
    if (!asset) return;
    const std::string key = asset->resUrl;
    objects_.try_emplace(key, std::move(asset));
}

void AssetCache::ClearObject(const std::string& path, bool unloadAll) {
    auto at = objects_.find(base::AsciiLowered(path));
    if (at == objects_.end()) return;
    std::shared_ptr<VelaAsset> asset = std::move(at->second);
    objects_.erase(at);
    asset->Dispose(unloadAll);
}

void AssetCache::ClearUnusedResource() {
    if (objects_.empty()) return;
    clearHelper_.clear();
    for (const auto& [path, asset] : objects_)
        if (!asset->IsWrite() && !asset->IsShader() && !asset->IsFont() && !asset->isLive()) clearHelper_.push_back(path);
    for (const std::string& path : clearHelper_) {
        auto at = objects_.find(path);
        if (at == objects_.end()) continue;
        std::shared_ptr<VelaAsset> asset = std::move(at->second);
        objects_.erase(at);
        asset->Dispose(false);
    }
    clearHelper_.clear();
    engine::Resources::UnloadUnusedAssets();
}

void AssetCache::ClearAll() {
    std::unordered_map<std::string, std::shared_ptr<VelaAsset>> all = std::move(objects_);
    objects_.clear();
    for (auto& [path, asset] : all) asset->Dispose(false);
    engine::Resources::UnloadUnusedAssets();
}

}  // namespace VelaBundle
