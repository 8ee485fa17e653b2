#pragma once
// One bundle load of the scheduler: the bundle from the cache, from the built-in resources, or
// from its file through the platform's file loader; then the stored handlers of every request
// that waits for it are reported once. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/base/Delegate.h"
#include "resources/bundles/LoaderItem.h"

namespace engine {
class AssetBundle;
}

namespace VelaBundle {

class BaseABLoad;

class LoaderTask : public std::enable_shared_from_this<LoaderTask> {
public:
    enum class LoadStatus : int32_t { Fail = 0, Loading = 1, Complete = 2 };

    // (requester, bundle path, asset) on success; (requester, bundle path, reason) on failure.
    using OnComplete = Delegate<void(const std::string& requester, const std::string& path, std::shared_ptr<VelaAsset> asset)>;
    using OnProgress = Delegate<void(const std::string& url, int32_t done, int32_t total)>;
    using OnFail = Delegate<void(const std::string& requester, const std::string& path, const std::string& reason)>;
    struct LoaderDelegate {
        OnComplete onComplete;
        OnProgress onProgress;
        OnFail onFail;
    };

    LoaderTask(std::string parentId, std::string path, bool isAsync, LoadType type, bool isBuildIn);
    virtual ~LoaderTask();

    // Starts the load: a cached bundle completes at once; a built-in resource loads and
    // reports at once; a bundle file loads as a frame-stepped task (asynchronous) or at once
    // (synchronous, reported at once too).
    virtual void DoLoad();
    // Calls every stored handler (skipping those whose target is gone), then forgets them.
    void Report();

    void AddCallBack(const std::string& requestId, LoaderDelegate callBack) { callBacks_[requestId] = std::move(callBack); }
    void Clear();

    const std::string ParentId;
    const std::string Path;
    const bool IsAsync;
    const LoadType Type;
    const bool IsBuildIn;

    LoadStatus status() const { return status_; }
    bool IsComplete() const { return status_ == LoadStatus::Complete; }
    bool IsFinished() const { return status_ != LoadStatus::Loading; }
    const std::shared_ptr<VelaAsset>& asset() const { return asset_; }
    const std::string& reason() const { return reason_; }

private:
    void onBundle(std::shared_ptr<engine::AssetBundle> bundle, const std::string& reason);

    std::string reason_;
    std::map<std::string, LoaderDelegate> callBacks_;
    LoadStatus status_ = LoadStatus::Fail;
    bool started_ = false;
    std::unique_ptr<BaseABLoad> load_;
    std::shared_ptr<VelaAsset> asset_;
};

}  // namespace VelaBundle
