/*
 * Carries one bundle request from the cache lookup to the report. DoLoad settles it from the asset
 * cache, the engine's resources or a bundle file, and both file ways end in onBundle, which makes
 * a cached asset or records a failure. An asynchronous file load only stores its result; the
 * scheduler watches the status and calls Report. Handlers must be added before that call, since it
 * forgets them.
 */
#include "resources/bundles/LoaderTask.h"

#include <utility>

#include "core/text/PathText.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/assets/AssetBundle.h"
#include "resources/bundles/AndroidABLoad.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetMgr.h"
#include "resources/bundles/VelaAsset.h"

namespace VelaBundle {

LoaderTask::LoaderTask(std::string parentId, std::string path, bool isAsync, LoadType type, bool isBuildIn)
    : ParentId(std::move(parentId)), Path(std::move(path)), IsAsync(isAsync), Type(type), IsBuildIn(isBuildIn) {
    if (engine::Application::platform() == engine::RuntimePlatform::Android) load_ = std::make_unique<AndroidABLoad>();
    else load_ = std::make_unique<BaseABLoad>();
}

// Defined here because the header only declares BaseABLoad, and destroying load_ needs the
// complete type.
LoaderTask::~LoaderTask() = default;

void LoaderTask::Clear() {
    // Status and reason stay as they were, so a cleared task still tells how its load ended.
    callBacks_.clear();
    asset_.reset();
}

void LoaderTask::DoLoad() {
    if (std::shared_ptr<VelaAsset> cached = AssetCache::GetAsset(Path)) {
        asset_ = std::move(cached);
        status_ = LoadStatus::Complete;
        // An asynchronous request hears of a cached bundle from the scheduler's next pass.
        if (IsBuildIn || !IsAsync) Report();
        return;
    }
    status_ = LoadStatus::Loading;
    if (IsBuildIn) {
        std::shared_ptr<engine::Object> object = engine::Resources::Load<engine::Object>(Path);
        if (object) {
            auto asset = std::make_shared<VelaAsset>(Path, std::move(object));
            // Without a cache the asset still reaches the handlers; it is just not kept for later
            // requests.
            if (AssetCache* cache = AssetCache::Instance()) cache->AddObject(asset);
            asset_ = std::move(asset);
            status_ = LoadStatus::Complete;
        } else {
            reason_ = "built-in resource " + Path + " not found";
            status_ = LoadStatus::Fail;
        }
        Report();
        return;
    }
    const std::string url = VelaUtils::PathText::Join(AssetMgr::RootPath(), Path);
    if (!IsAsync) {
        std::shared_ptr<engine::AssetBundle> bundle = load_->getAssetBundle(Path, url, nullptr);
        const std::string reason = bundle ? "" : "bundle " + Path + " not found or not a bundle";
        onBundle(std::move(bundle), reason);
        Report();
        return;
    }
    // The task may be dropped (scheduler cleared) before its load ends: the completion then
    // finds nothing to update.
    std::weak_ptr<LoaderTask> self = weak_from_this();
    // The weak reference works only for a task owned by a shared_ptr, as the scheduler makes them.
    // The completion may run before this call returns, when the loader fails ahead of its first
    // wait.
    load_->getAssetBundle(Path, url, [self](std::shared_ptr<engine::AssetBundle> bundle, const std::string& reason) {
        if (std::shared_ptr<LoaderTask> task = self.lock()) task->onBundle(std::move(bundle), reason);
        else if (bundle) bundle->Unload(false);
    });
}

void LoaderTask::onBundle(std::shared_ptr<engine::AssetBundle> bundle, const std::string& reason) {
    reason_ = reason;
    if (!bundle) {
        status_ = LoadStatus::Fail;
        return;
    }
    AssetCache* cache = AssetCache::Instance();
    // With no cache the lookup yields null, and the opened bundle is wrapped in a new asset.
    if (std::shared_ptr<VelaAsset> existing = cache ? cache->GetObject(Path) : nullptr) {
        // Opened twice (a synchronous load overtook this one): the cached copy stays the one.
        bundle->Unload(false);
        asset_ = std::move(existing);
    } else {
        asset_ = std::make_shared<VelaAsset>(Path, std::move(bundle));
        asset_->setReason(reason);
        if (cache) cache->AddObject(asset_);
    }
    status_ = LoadStatus::Complete;
}

void LoaderTask::Report() {
    // Moved to a local map so that a handler may add to or clear the task's own map without
    // disturbing the loop, and no handler is called twice. The clear is needed because a
    // moved-from map has unspecified contents.
    std::map<std::string, LoaderDelegate> callBacks = std::move(callBacks_);
    callBacks_.clear();
    for (auto& [id, callBack] : callBacks) {
        if (asset_) callBack.onComplete.Invoke(ParentId, Path, asset_);
        else callBack.onFail.Invoke(ParentId, Path, reason_);
    }
}

}  // namespace VelaBundle
