#pragma once
// The facade every subsystem calls for pooled objects and assets. A request names a resource
// path (any case; pools are keyed by the lower-cased path) and a handler; the answer may come
// inside the call (the pool exists) or on a later frame (the bundle loads first). The pool
// type, use type, live time in minutes and up-front copy count are those of the pool a request
// makes; a request that joins a waiting load raises its pool type to the longest-living one.
// Objects go back with Destroy. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "resources/pools/PoolTaskHandle.h"
#include "resources/pools/PoolType.h"

namespace engine {
class GameObject;
}

namespace VelaBundle {

class PoolMgr {
public:
    static constexpr int32_t kDefaultInterval = 1;  // minutes

    // A copy from the path's pool, the pool made first when needed.
    static void Create(const std::string& path, const PoolObjHandler& handler, bool isBuildIn = false,
                       PoolType type = PoolType::UseTime, PoolUseType useType = PoolUseType::None,
                       int32_t useInterval = kDefaultInterval, int32_t poolCount = 0);
    // Makes the pool only; the handler gets no object.
    static void CreatePool(const std::string& path, const PoolObjHandler& handler, bool isBuildIn = false,
                           PoolType type = PoolType::UseTime, PoolUseType useType = PoolUseType::None,
                           int32_t useInterval = kDefaultInterval, int32_t poolCount = 0);
    // A named asset from an atlas or audio pool.
    static void Create(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                       bool isBuildIn = false, PoolType type = PoolType::UseTime,
                       PoolUseType useType = PoolUseType::Atlas, int32_t useInterval = kDefaultInterval,
                       int32_t poolCount = 0);
    static void CreatePool(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                           bool isBuildIn = false, PoolType type = PoolType::UseTime,
                           PoolUseType useType = PoolUseType::Atlas, int32_t useInterval = kDefaultInterval,
                           int32_t poolCount = 0);
    // Withdraws the first waiting request of that handler for the path (any case).
    static void UnCreate(const std::string& path, const PoolObjHandler& handler);
    static void UnCreate(const std::string& path, const PoolAssetHandler& handler);
    // Gives an object back to its pool (PoolCacheMgr::Recycle). Null: nothing.
    static void Destroy(engine::GameObject* obj);
    // Destroys the path's pool (any case).
    static void DestroyPool(const std::string& path);
    // The level change rules of the registry (called by the scene loader).
    static void OnLoadLevel();
    // Makes the registry and the task manager, then starts the bundle loading (the manifest
    // read from root); completion gets whether the manifest was read.
    static void initilizeAsyc(const std::string& root, const std::string& manifestName,
                              std::function<void(bool)> completion);
    // The asset cache sweep now.
    static void ClearUnused();
    static bool IsGlobalObj(const std::string& path);
    // Releases the registry, the task manager and the bundle loading, in that order.
    static void Release();
};

}  // namespace VelaBundle
