#pragma once
// The bundle request queue: one request is worked at a time; its bundle and (unless built-in)
// the dependencies the manifest lists for it are loaded through the scheduler, and when every
// one has answered, all requests for that path are completed together with the cached asset
// (none when the bundle failed). Requests that come while one is worked wait; a priority
// request goes to the front of the waiting queue, never before the current one. Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/render/Shader.h"
#include "resources/bundles/LoaderItem.h"

namespace VelaBundle {

class MAssetBundleManifest;

class AssetMgr {
public:
    enum class WorkStatus : int32_t { Loading = 0, Idle = 1 };
    static constexpr const char* ASSET_FILE_EXTENSION = "";
    static constexpr const char* kShaderMapBundle = "prefabs/ui/altasmaping/shader_map";

    // Makes the manager: the task host, the scheduler and the asset cache, in that order.
    // Nothing while one exists.
    static void Initilize();
    static AssetMgr* Instance() { return instance_.get(); }
    // Disposes the manifest, empties both request lists and the shader table, disposes the
    // scheduler and the asset cache and destroys the task host. Idempotent.
    static void Release();

    // The root folder of downloaded bundles (falls back to the package's streaming assets when
    // the manifest is not there).
    static const std::string& RootPath();

    // Reads the manifest from the root folder (or the package) and calls completion with the
    // result.
    void initilizeAsyc(const std::string& root, const std::string& manifestName, std::function<void(bool)> completion);

    void WWW(const std::string& path, CompleteHandler complete, FailHandler fail, ProgressHandler progress,
             bool isAsync, bool isBuildIn, bool isPriority);
    void DownloadOrCache(const std::string& path, CompleteHandler complete, FailHandler fail,
                         ProgressHandler progress, bool isAsync, bool isBuildIn);
    void Load(const std::string& path, CompleteHandler complete, FailHandler fail, ProgressHandler progress,
              LoadType type, bool isAsync, bool isBuildIn, bool isPriority);

    // The shader table first, then the shader map bundle, then the engine's search; a shader
    // found is kept under the name.
    static std::shared_ptr<engine::Shader> GetShader(const std::string& name);

    WorkStatus status() const { return status_; }
    size_t WaitingCount() const { return loaderWaitingQueue_.size(); }
    const std::vector<std::string>& RecordDps() const { return recordDps_; }
    MAssetBundleManifest* Manifest() const { return manifest_; }

    AssetMgr();
    ~AssetMgr();
    AssetMgr(const AssetMgr&) = delete;
    AssetMgr& operator=(const AssetMgr&) = delete;

private:
    void start(LoaderItem item);
    void onResource(const std::string& path, bool ok, const std::string& reason);
    void complete();
    void startWaiting();

    MAssetBundleManifest* manifest_ = nullptr;
    WorkStatus status_ = WorkStatus::Idle;
    std::vector<std::string> recordDps_;
    LoaderItem loaderCandidateItem_;
    std::vector<std::string> currentResources_;  // the current request's bundles
    std::vector<LoaderItem> loaderWaitingQueue_;
    std::vector<LoaderItem> loaderCandidateList_;
    bool starting_ = false;         // inside start's resource loop
    bool completePending_ = false;  // every resource answered during that loop
    bool draining_ = false;         // startWaiting is running
    int64_t generation_ = 0;        // the request being worked; stale answers are ignored

    static std::string resRootPath_;
    static std::map<std::string, std::shared_ptr<engine::Shader>> shaders_;
    static std::unique_ptr<AssetMgr> instance_;
};

}  // namespace VelaBundle
