/*
 * Forwards each call to the class that does the work and keeps no state. Requests go to
 * PoolTaskMgr, give-backs, pool destruction and level changes to PoolCacheMgr, and sweeps to
 * AssetLoader. initilizeAsyc must run before the first request, because without a task manager a
 * request returns without calling its handler.
 */
#include "resources/pools/PoolMgr.h"

#include <utility>

#include "platform/base/AsciiCase.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/PoolTaskMgr.h"

namespace VelaBundle {

void PoolMgr::Create(const std::string& path, const PoolObjHandler& handler, bool isBuildIn, PoolType type,
                     PoolUseType useType, int32_t useInterval, int32_t poolCount) {
    // The literal is isCreatePool, false here so that a copy is handed out. isBuildIn moves from
    // third place to last; both are bools, so the compiler would not notice a swap.
    PoolTaskMgr::Load(path, handler, false, type, useType, useInterval, poolCount, isBuildIn);
}

void PoolMgr::CreatePool(const std::string& path, const PoolObjHandler& handler, bool isBuildIn, PoolType type,
                         PoolUseType useType, int32_t useInterval, int32_t poolCount) {
    PoolTaskMgr::Load(path, handler, true, type, useType, useInterval, poolCount, isBuildIn);
}

// The use type selects the kind of task: Atlas and Audio get a ResPoolTask, other values a
// PrefabPoolTask.
void PoolMgr::Create(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                     bool isBuildIn, PoolType type, PoolUseType useType, int32_t useInterval, int32_t poolCount) {
    PoolTaskMgr::LoadAsset(path, assetName, handler, false, type, useType, useInterval, poolCount, isBuildIn);
}

void PoolMgr::CreatePool(const std::string& path, const std::string& assetName, const PoolAssetHandler& handler,
                         bool isBuildIn, PoolType type, PoolUseType useType, int32_t useInterval, int32_t poolCount) {
    PoolTaskMgr::LoadAsset(path, assetName, handler, true, type, useType, useInterval, poolCount, isBuildIn);
}

// Affects waiting requests only; once the load has completed, its task has left the table and
// there is nothing to withdraw.
void PoolMgr::UnCreate(const std::string& path, const PoolObjHandler& handler) {
    PoolTaskMgr::UnLoad(base::AsciiLowered(path), handler);
}

void PoolMgr::UnCreate(const std::string& path, const PoolAssetHandler& handler) {
    PoolTaskMgr::UnLoadAsset(base::AsciiLowered(path), handler);
}

void PoolMgr::Destroy(engine::GameObject* obj) { PoolCacheMgr::Recycle(obj); }

void PoolMgr::DestroyPool(const std::string& path) { PoolCacheMgr::DestroyPool(base::AsciiLowered(path)); }

void PoolMgr::OnLoadLevel() { PoolCacheMgr::OnLoadLevel(); }

void PoolMgr::initilizeAsyc(const std::string& root, const std::string& manifestName,
                            std::function<void(bool)> completion) {
    // The registry and task manager come first, so both exist by the time a bundle finishes
    // loading.
    PoolCacheMgr::initilize();
    PoolTaskMgr::initilize();
    AssetLoader::initilizeAsyc(root, manifestName, std::move(completion));
}

void PoolMgr::ClearUnused() { AssetLoader::ClearUnused(); }

bool PoolMgr::IsGlobalObj(const std::string& path) { return PoolTaskMgr::IsGlobalObj(path); }

void PoolMgr::Release() {
    // Pools are disposed while the bundle loading still exists, and the waiting tasks are dropped
    // before it is shut down.
    PoolCacheMgr::Release();
    PoolTaskMgr::Release();
    AssetLoader::Dispose();
}

}  // namespace VelaBundle
