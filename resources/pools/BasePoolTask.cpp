/*
 * Collects the requests waiting for one resource and, once its asset is there, builds and
 * registers the matching pool. Both AddHandle forms file their handler in one map under a rising
 * key, so walking the map gives the order of arrival. createCache picks the pool class from puType
 * and passes on the type, interval and count gathered so far, so requests have to be added before
 * it runs to influence the pool.
 */
#include "resources/pools/BasePoolTask.h"

#include "platform/engine/Log.h"
#include "resources/bundles/VelaAsset.h"
#include "resources/pools/AltasPool.h"
#include "resources/pools/AudioPool.h"
#include "resources/pools/EffectPool.h"
#include "resources/pools/ModelPool.h"
#include "resources/pools/NonePool.h"
#include "resources/pools/PoolCacheMgr.h"
#include "resources/pools/UIPool.h"

namespace VelaBundle {

// Relies on PoolType's numeric order being the order of lifetime; the type is only ever raised, so
// a shorter-lived request cannot shorten the pool's life.
void BasePoolTask::changeType(PoolType poolType) {
    if (static_cast<int32_t>(poolType) > static_cast<int32_t>(type)) type = poolType;
}

void BasePoolTask::AddHandle(const PoolObjHandler& handler, bool isCreatePool, PoolType poolType) {
    // Comes before the handler check, so a request without a handler still raises the type.
    changeType(poolType);
    if (!handler) return;
    PoolTaskHandle entry;
    entry.handle = handler;
    entry.isCreatePool = isCreatePool;
    handles_.emplace(resCount_++, std::move(entry));
}

void BasePoolTask::AddHandle(const std::string& assetId, const PoolAssetHandler& handler, bool isCreatePool,
                             PoolType poolType) {
    changeType(poolType);
    if (!handler) return;
    PoolTaskHandle entry;
    entry.assetHandle = handler;
    entry.assetId = assetId;
    entry.isCreatePool = isCreatePool;
    handles_.emplace(resCount_++, std::move(entry));
}

bool BasePoolTask::RemoveHandle(const PoolObjHandler& handler) {
    // The same handler added twice has two entries, and one call removes the older. Testing the
    // stored handler first skips entries of the other kind, whose handle is empty.
    for (auto it = handles_.begin(); it != handles_.end(); ++it)
        if (it->second.handle && it->second.handle == handler) {
            handles_.erase(it);
            return true;
        }
    return false;
}

bool BasePoolTask::RemoveHandle(const PoolAssetHandler& handler) {
    for (auto it = handles_.begin(); it != handles_.end(); ++it)
        if (it->second.assetHandle && it->second.assetHandle == handler) {
            handles_.erase(it);
            return true;
        }
    return false;
}

BasePool* BasePoolTask::createCache(const std::shared_ptr<VelaAsset>& asset) {
    if (!PoolCacheMgr::Instance()) {
        engine::Debug::LogError("Pool ResId:" + resId + " not made: the pool registry is released");
        return nullptr;
    }
    std::unique_ptr<BasePool> pool;
    switch (puType) {
        case PoolUseType::None: pool = std::make_unique<NonePool>(); break;
        case PoolUseType::Model: pool = std::make_unique<ModelPool>(); break;
        case PoolUseType::UI: pool = std::make_unique<UIPool>(); break;
        case PoolUseType::Effect: pool = std::make_unique<EffectPool>(); break;
        case PoolUseType::Atlas: pool = std::make_unique<AltasPool>(); break;
        case PoolUseType::Audio: pool = std::make_unique<AudioPool>(); break;
        default: pool = std::make_unique<BasePool>(); break;
    }
    // Set-up runs on the finished object so that its virtual steps reach the subclass, and before
    // AddPool, so the registry receives a pool that already has its up-front copies.
    pool->SetPoolInfo(asset, PoolCacheMgr::PoolRoot(), type, puType, userInterval, poolCount);
    // Copied before the move, since pool is empty afterwards; the result is then whatever the
    // registry holds under that path.
    const std::string path = pool->PoolName();
    PoolCacheMgr::AddPool(std::move(pool));
    return PoolCacheMgr::GetPool(path);
}

void BasePoolTask::Dispose() {
    // Waiting handlers are dropped without being called.
    handles_.clear();
    resCount_ = 0;
    resId.clear();
}

std::string BasePoolTask::trace(const char* task, const std::string& path) const {
    return std::string("  at VelaBundle.") + task + ".ProcessHandle (" + path + ")";
}

}  // namespace VelaBundle
