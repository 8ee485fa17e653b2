#pragma once
// The per-frame bundle load scheduler. Asynchronous loads are queued by requester and bundle
// path; each frame first reports the loads of the running batch that have finished, and only
// when every load of the batch has reported does it start the next batch of at most ten
// (frameTotal), in queue order. A synchronous load runs and reports at once. Main thread.
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/bundles/LoaderTask.h"

namespace VelaBundle {

class LoaderMgr {
public:
    static constexpr int32_t frameTotal = 10;
    static constexpr int32_t kUploadInterval = 60000;

    // Makes the scheduler and starts its per-frame timer; nothing while one exists.
    static void Initilize();
    // The scheduler, or null before Initilize and after Release.
    static LoaderMgr* Instance() { return instance_.get(); }
    // Dispose and drop. Idempotent.
    static void Release();

    // Both return the request id (a GUID text), or "null" for an empty bundle path (the fail
    // handler then gets "reason: not found" at once).
    std::string LoadObject(const std::string& requester, const std::string& path, LoadType type,
                           LoaderTask::OnComplete complete, LoaderTask::OnFail fail, LoaderTask::OnProgress progress,
                           bool isBuildIn);
    std::string LoadObjectAsync(const std::string& requester, const std::string& path, LoadType type,
                                LoaderTask::OnComplete complete, LoaderTask::OnFail fail,
                                LoaderTask::OnProgress progress, bool isBuildIn);
    // Every queued task loses its asset and handlers; the queue and the batch are emptied.
    void ClearAll();
    // The timer removed, then ClearAll.
    void Dispose();

    // Tasks queued (finished ones stay until reported) and loads of the running batch.
    size_t QueuedCount() const { return loadQueue_.size(); }
    size_t RunningCount() const { return completeLst_.size(); }

    // Develop mode on Android: appends the log table's entries ("assets/" + entry per line) to
    // the file under the log folder, at most once a minute, then empties the table.
    void WirteFileLog();

    LoaderMgr();
    ~LoaderMgr();
    LoaderMgr(const LoaderMgr&) = delete;
    LoaderMgr& operator=(const LoaderMgr&) = delete;

private:
    struct Queued {
        std::shared_ptr<LoaderTask> task;
        std::list<std::string>::iterator order;
    };
    // The queue key: the requester and the bundle path, kept apart by the requester's length.
    static std::string Key(const std::string& requester, const std::string& path);
    std::string loadObject(const std::string& requester, const std::string& path, LoadType type,
                           LoaderTask::OnComplete complete, LoaderTask::OnFail fail, LoaderTask::OnProgress progress,
                           bool isBuildIn, bool isAsync);
    void onFrame();
    std::shared_ptr<LoaderTask> takeOut(const std::string& key);

    std::unordered_map<std::string, Queued> loadQueue_;
    std::list<std::string> order_;  // queue order of the keys
    std::vector<std::string> completeLst_;
    int32_t timerId_ = -1;
    int32_t frameLoadCount_ = 0;

    std::optional<std::vector<std::string>> logDict_;
    std::string logName_ = "assets_load.txt";
    double uploadTime_ = 0;

    static std::unique_ptr<LoaderMgr> instance_;
};

}  // namespace VelaBundle
