#pragma once
// One pending load task per resource path that has no pool yet. A request for such a path
// joins the path's task (or makes it and asks the bundle loading for the bundle once); when
// the bundle arrives or fails, the task is taken out of the table and answers its requests in
// order. A failed load leaves no task behind, so the next request loads again.
//
// Also keeps the set of paths that belong to Global pools, with their recursive dependencies:
// the asset cache keeps those bundles until quit (VelaAsset::SetGlobalCheck).
//
// Made by PoolMgr.initilizeAsyc, released by PoolMgr.Release; without it the statics do
// nothing (IsGlobalObj answers false). Main thread; the task table is also guarded by a lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "resources/pools/PoolTaskHandle.h"
#include "resources/pools/PoolType.h"

namespace VelaBundle {

class BasePoolTask;
class VelaAsset;

class PoolTaskMgr {
public:
    // A scene-object request: answered at once from an existing pool, else joined to the
    // path's task. isCreatePool: the request wants the pool only (no object).
    static void Load(const std::string& path, const PoolObjHandler& handler, bool isCreatePool, PoolType type,
                     PoolUseType useType, int32_t useInterval, int32_t poolCount, bool isBuildIn);
    // Withdraws the first waiting request of that handler for the path.
    static void UnLoad(const std::string& path, const PoolObjHandler& handler);
    // A named-asset request, the same way; the bundle request never has priority.
    static void LoadAsset(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                          bool isCreatePool, PoolType type, PoolUseType useType, int32_t useInterval,
                          int32_t poolCount, bool isBuildIn);
    static void UnLoadAsset(const std::string& path, const PoolAssetHandler& handler);
    // Whether the path is a Global pool's resource or one of its dependencies.
    static bool IsGlobalObj(const std::string& path);

    // Makes the manager (nothing while one exists) and hands the asset cache its global check.
    static void initilize();
    static PoolTaskMgr* Instance() { return instance_.get(); }
    // Empties the task table and drops the manager (the global set goes with it). Idempotent.
    static void Release();

    void OnLoadComplete(const std::string& path, const std::shared_ptr<VelaAsset>& asset);
    void OnLoadFail(const std::string& path);
    // Takes the path's task out of the table and lets it answer its requests.
    void Complete(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset);
    // A Global type registers the path and its recursive dependencies as global.
    void AddGlobalObjs(const std::string& path, PoolType type);

    std::unique_ptr<BasePoolTask> createTask(const std::string& path, PoolType type, int32_t useInterval,
                                             PoolUseType useType, int32_t poolCount) const;
    bool hasTask(const std::string& path);
    // The path's task, or null. The pointer is valid until the task is removed.
    BasePoolTask* getTask(const std::string& path);
    void addTask(const std::string& path, std::unique_ptr<BasePoolTask> task);
    std::unique_ptr<BasePoolTask> removeTask(const std::string& path);
    size_t TaskCount();

    PoolTaskMgr() = default;
    PoolTaskMgr(const PoolTaskMgr&) = delete;
    PoolTaskMgr& operator=(const PoolTaskMgr&) = delete;
    ~PoolTaskMgr();

private:
    // Stores the new task and asks the bundle loading for the path's bundle.
    void startTask(const std::string& path, std::unique_ptr<BasePoolTask> task, bool isBuildIn, bool isPriority);

    std::mutex taskLock_;  // guards taskLst_
    std::unordered_map<std::string, std::unique_ptr<BasePoolTask>> taskLst_;
    std::unordered_set<std::string> globalObjs_;

    static std::unique_ptr<PoolTaskMgr> instance_;
};

}  // namespace VelaBundle
