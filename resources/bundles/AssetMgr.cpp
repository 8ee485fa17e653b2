#include "resources/bundles/AssetMgr.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "core/io/FileUtils.h"
#include "core/text/PathText.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetThread.h"
#include "resources/bundles/LoaderMgr.h"
#include "resources/bundles/MAssetBundleManifest.h"
#include "resources/bundles/VelaAsset.h"

namespace VelaBundle {

std::string AssetMgr::resRootPath_;
std::map<std::string, std::shared_ptr<engine::Shader>> AssetMgr::shaders_;
std::unique_ptr<AssetMgr> AssetMgr::instance_;

void AssetMgr::Initilize() {
    if (!instance_) instance_ = std::make_unique<AssetMgr>();
}

AssetMgr::AssetMgr() {
    AssetThread::initilize();
    LoaderMgr::Initilize();
    AssetCache::initilize();
}

AssetMgr::~AssetMgr() = default;

void AssetMgr::Release() {
    std::unique_ptr<AssetMgr> mgr = std::move(instance_);
    if (!mgr) return;
    // The request lists go with the manager.
    MAssetBundleManifest::Release();
    shaders_.clear();
    LoaderMgr::Release();
    AssetCache::Dispose();
    AssetThread::Release();
}

const std::string& AssetMgr::RootPath() { return resRootPath_; }

void AssetMgr::initilizeAsyc(const std::string& root, const std::string& manifestName,
                             std::function<void(bool)> completion) {
    resRootPath_ = root;
    const std::string fileName = MAssetBundleManifest::FileName(manifestName);
    // No manifest among the downloaded files: every bundle comes from the package.
    if (!VelaUtils::FileUtils::IsFileExists(VelaUtils::PathText::Join(root, fileName))) {
        const std::string streaming = engine::Application::streamingAssetsPath();
        switch (engine::Application::platform()) {
            case engine::RuntimePlatform::Android:
                resRootPath_ = "jar:file://" + engine::Application::dataPath() + "!/assets";
                break;
            case engine::RuntimePlatform::IPhonePlayer:
            case engine::RuntimePlatform::WindowsPlayer:
            case engine::RuntimePlatform::WindowsEditor:
            case engine::RuntimePlatform::OSXEditor:
            case engine::RuntimePlatform::LinuxPlayer:
                resRootPath_ = "file://" + streaming;
                break;
            default:
                resRootPath_ = streaming;
                break;
        }
    }
    MAssetBundleManifest::Instance()->Initilize(
        resRootPath_, manifestName, [this, completion = std::move(completion)](MAssetBundleManifest* manifest, bool ok) {
            manifest_ = manifest;
            if (completion) completion(ok);
        });
}

void AssetMgr::WWW(const std::string& path, CompleteHandler complete, FailHandler fail, ProgressHandler progress,
                   bool isAsync, bool isBuildIn, bool isPriority) {
    Load(path, std::move(complete), std::move(fail), std::move(progress), LoadType::WWW, isAsync, isBuildIn, isPriority);
}

void AssetMgr::DownloadOrCache(const std::string& path, CompleteHandler complete, FailHandler fail,
                               ProgressHandler progress, bool isAsync, bool isBuildIn) {
    Load(path, std::move(complete), std::move(fail), std::move(progress), LoadType::DownloadOrCache, isAsync,
         isBuildIn, false);
}

void AssetMgr::Load(const std::string& path, CompleteHandler complete, FailHandler fail, ProgressHandler progress,
                    LoadType type, bool isAsync, bool isBuildIn, bool isPriority) {
    LoaderItem item;
    item.Path = base::AsciiLowered(path) + ASSET_FILE_EXTENSION;
    item.Type = type;
    item.IsAsync = isAsync;
    item.IsBuildIn = isBuildIn;
    item.IsPriority = isPriority;
    item.Complete = std::move(complete);
    item.Progress = std::move(progress);
    item.Fail = std::move(fail);
    if (status_ == WorkStatus::Idle) start(std::move(item));
    else if (item.Path == loaderCandidateItem_.Path) loaderCandidateList_.push_back(std::move(item));
    else if (item.IsPriority) loaderWaitingQueue_.insert(loaderWaitingQueue_.begin(), std::move(item));
    else loaderWaitingQueue_.push_back(std::move(item));
}

void AssetMgr::start(LoaderItem item) {
    status_ = WorkStatus::Loading;
    recordDps_.clear();
    const int64_t generation = ++generation_;
    std::vector<std::string> resources{item.Path};
    if (!item.IsBuildIn && manifest_) {
        if (const std::vector<std::string>* dependencies = manifest_->GetDependencies(item.Path))
            for (const std::string& dependency : *dependencies)
                if (std::find(resources.begin(), resources.end(), dependency) == resources.end())
                    resources.push_back(dependency);
    }
    item.resources.clear();
    for (const std::string& r : resources) item.resources.push_back({r});
    item.ResourceTotal = static_cast<int32_t>(resources.size());
    item.ResourceCurrentCount = 0;
    currentResources_ = resources;
    loaderCandidateItem_ = item;
    loaderCandidateList_.clear();
    loaderCandidateList_.push_back(std::move(item));

    starting_ = true;
    completePending_ = false;
    const std::string requester = loaderCandidateItem_.Path;
    const bool isAsync = loaderCandidateItem_.IsAsync;
    const bool isBuildIn = loaderCandidateItem_.IsBuildIn;
    const LoadType type = loaderCandidateItem_.Type;
    for (const std::string& resource : resources) {
        if (generation != generation_) break;
        try {
            if (std::shared_ptr<VelaAsset> cached = AssetCache::GetAsset(resource)) {
                cached->updateUseTime();
                cached->setLock(true);
            }
            LoaderMgr* loader = LoaderMgr::Instance();
            if (!loader) throw std::runtime_error("the bundle scheduler is released");
            auto ok = [generation](const std::string&, const std::string& path, std::shared_ptr<VelaAsset>) {
                if (AssetMgr* mgr = Instance(); mgr && mgr->generation_ == generation) mgr->onResource(path, true, "");
            };
            auto failed = [generation](const std::string&, const std::string& path, const std::string& reason) {
                if (AssetMgr* mgr = Instance(); mgr && mgr->generation_ == generation) mgr->onResource(path, false, reason);
            };
            if (isAsync) loader->LoadObjectAsync(requester, resource, type, ok, failed, nullptr, isBuildIn);
            else loader->LoadObject(requester, resource, type, ok, failed, nullptr, isBuildIn);
        } catch (const std::exception& e) {
            // The resource counts as answered (failed), so the request still completes.
            engine::Debug::LogError("AssetMgr: loading " + resource + " for " + requester + " failed: " + e.what());
            onResource(resource, false, e.what());
        }
    }
    starting_ = false;
    if (completePending_ && generation == generation_) complete();
}

void AssetMgr::onResource(const std::string& path, bool ok, const std::string& reason) {
    LoaderItem& item = loaderCandidateItem_;
    if (ok) {
        recordDps_.push_back(path);
        ++item.ResourceCurrentCount;
        item.Progress.Invoke(path, item.ResourceCurrentCount, item.ResourceTotal);
    } else {
        engine::Debug::LogError(std::string(item.IsAsync ? "loadAsync Fail url = " : "loadSync Fail url = ") + path +
                                " count = " + std::to_string(item.ResourceCurrentCount) +
                                " _loaderCandidateItem.ResourceTotal = " + std::to_string(item.ResourceTotal) +
                                " reason = " + reason);
        ++item.ResourceCurrentCount;
    }
    if (item.ResourceCurrentCount < item.ResourceTotal) return;
    if (starting_) completePending_ = true;
    else complete();
}

void AssetMgr::complete() {
    for (const std::string& resource : currentResources_) {
        if (std::shared_ptr<VelaAsset> cached = AssetCache::GetAsset(resource)) {
            cached->setLock(false);
            cached->setExpired();
        }
    }
    const std::string path = loaderCandidateItem_.Path;
    std::shared_ptr<VelaAsset> asset = AssetCache::GetAsset(path);
    std::vector<LoaderItem> candidates = std::move(loaderCandidateList_);
    loaderCandidateList_.clear();
    for (LoaderItem& candidate : candidates) {
        try {
            candidate.Complete.Invoke(path, asset);
        } catch (const std::exception& e) {
            engine::Debug::LogError("AssetMgr: a completion of " + path + " failed: " + e.what());
        }
    }
    // Requests for this path made by the handlers came too late for this answer: they wait first.
    std::vector<LoaderItem> late = std::move(loaderCandidateList_);
    loaderCandidateList_.clear();
    loaderWaitingQueue_.insert(loaderWaitingQueue_.begin(), std::make_move_iterator(late.begin()),
                               std::make_move_iterator(late.end()));
    status_ = WorkStatus::Idle;
    currentResources_.clear();
    loaderCandidateItem_ = LoaderItem{};
    startWaiting();
}

void AssetMgr::startWaiting() {
    // A loop, not recursion: requests answered at once (synchronous, cached) complete inside
    // start, and each completion would otherwise start the next one a level deeper.
    if (draining_) return;
    draining_ = true;
    while (status_ == WorkStatus::Idle && !loaderWaitingQueue_.empty()) {
        LoaderItem next = std::move(loaderWaitingQueue_.front());
        loaderWaitingQueue_.erase(loaderWaitingQueue_.begin());
        start(std::move(next));
    }
    draining_ = false;
}

std::shared_ptr<engine::Shader> AssetMgr::GetShader(const std::string& name) {
    if (auto at = shaders_.find(name); at != shaders_.end()) return at->second;
    std::shared_ptr<engine::Shader> shader;
    if (std::shared_ptr<VelaAsset> map = AssetCache::GetAsset(kShaderMapBundle)) shader = map->GetShader(name);
    if (!shader) shader = engine::Shader::Find(name);
    if (shader) shaders_[name] = shader;
    return shader;
}

}  // namespace VelaBundle
