#pragma once
// The pending load of one resource path that has no pool yet: every request that arrives
// while its bundle loads joins it, and when the bundle arrives (or fails) ProcessHandle makes
// the pool and answers each request in the order it came. The task's pool type is the
// longest-living of its requests'. Owned by PoolTaskMgr. Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "resources/pools/PoolTaskHandle.h"
#include "resources/pools/PoolType.h"

namespace VelaBundle {

class BasePool;
class VelaAsset;

class BasePoolTask {
public:
    BasePoolTask() = default;
    BasePoolTask(const BasePoolTask&) = delete;
    BasePoolTask& operator=(const BasePoolTask&) = delete;
    virtual ~BasePoolTask() = default;

    std::string resId;  // lower-case resource path
    PoolType type = PoolType::None;
    int32_t userInterval = 0;  // live time, minutes
    int32_t poolCount = 0;     // copies made up front
    bool isInit = false;
    PoolUseType puType = PoolUseType::None;

    // Raises the task's type to the given one when that lives longer.
    virtual void changeType(PoolType poolType);
    // changeType, then a new entry for the handler (a missing handler is ignored).
    virtual void AddHandle(const PoolObjHandler& handler, bool isCreatePool, PoolType poolType);
    // Removes the first entry of that handler; false when there is none.
    virtual bool RemoveHandle(const PoolObjHandler& handler);
    virtual bool RemoveHandle(const PoolAssetHandler& handler);
    virtual void AddHandle(const std::string& assetId, const PoolAssetHandler& handler, bool isCreatePool,
                           PoolType poolType);
    // Makes the pool of the task's use type for the asset and registers it; the registered
    // pool of the path, or null when none could be made.
    virtual BasePool* createCache(const std::shared_ptr<VelaAsset>& asset);
    // Answers every entry: the bundle loaded (ok, asset) or failed.
    virtual void ProcessHandle(const std::string& path, bool ok, const std::shared_ptr<VelaAsset>& asset) = 0;

    // Empties the entries, resets the key counter and the path.
    void Dispose();
    size_t HandleCount() const { return handles_.size(); }

protected:
    // "  at <task>.ProcessHandle (<path>)": the text logged in place of a stack trace.
    std::string trace(const char* task, const std::string& path) const;

    int32_t resCount_ = 0;                       // the next entry's key
    std::map<int32_t, PoolTaskHandle> handles_;  // by key: served in the order added
};

}  // namespace VelaBundle
