// Layout: pools are owned here by lower-case path (an unordered map: lookups by path on every
// spawn and give-back dominate). Rules that destroy several pools first collect their paths
// (removeList_, clearHelper_, both reused) and destroy afterwards, so nothing is removed from
// the map while it is walked. A pool is unregistered before it is disposed, so whatever its
// disposal triggers finds it gone.
//
// The limit rule counts only UseTime pools per use type, but may choose any pool that is not
// Global, has no copies out and has been idle at least 5 s; it runs when a pool is added,
// which is when the count can reach the limit.
#include "resources/pools/PoolCacheMgr.h"

#include <algorithm>
#include <cmath>

#include "core/config/RuntimeSetting.h"
#include "core/timers/TimerMgr.h"
#include "platform/base/AsciiCase.h"
#include "platform/engine/Log.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/bundles/AssetCache.h"
#include "resources/bundles/AssetLoader.h"
#include "resources/pools/BasePool.h"
#include "resources/pools/PoolObj.h"
#include "resources/tables/ConfMgr.h"
#include "resources/tables/PoolCacheConfig.h"

namespace VelaBundle {

// Holds the live pools and carries out the rules that end them. AddPool takes a finished pool in,
// GetObject and GetAsset serve from it, and Recycle routes an object back by the ResId on its
// PoolObj. The minute timer, level load, limit rule, explicit request and teardown all remove
// pools through destroyPool, which keeps the per-use-type counts in step with the map. The static
// methods go through Instance(), so without a live registry they fall back to doing nothing or
// returning null.
engine::Ref<PoolCacheMgr> PoolCacheMgr::instance_;

// The liveness test matters because the engine can destroy the component with its scene object
// while this reference is still set.
PoolCacheMgr* PoolCacheMgr::Instance() { return instance_.IsLive() ? instance_.get() : nullptr; }

// Turns a use type into an array slot. Values outside 0 to 5 give -1, which callers must test
// before indexing; a pool with such a type is still registered but is neither counted nor limited.
int32_t PoolCacheMgr::Index(PoolUseType type) {
    const int32_t i = static_cast<int32_t>(type);
    return i >= 0 && i < MAX_TYPE_VALUE ? i : -1;
}

// The timer clock runs in milliseconds and clearInterval_ is in seconds, so the time is floored to
// whole seconds: 12999 ms gives 12.
int64_t PoolCacheMgr::NowSeconds() {
    return static_cast<int64_t>(std::floor(VelaTimer::TimerMgr::GetNowTime() / 1000.0));
}

// An existing "_PoolMgr" object or component is reused rather than doubled. The sweep listener is
// set last because UpdateClearTime finds the registry through Instance(), which needs instance_
// filled.
void PoolCacheMgr::initilize() {
    if (Instance()) return;
    engine::GameObject* go = engine::GameObject::Find(kObjectName);
    if (!go) go = engine::GameObject::Create(kObjectName);
    if (!go) return;  // no engine
    go->transform()->SetPosition({0, 0, BasePool::kFarZ});
    engine::DontDestroyOnLoad(go);
    PoolCacheMgr* mgr = go->GetComponent<PoolCacheMgr>();
    if (!mgr) mgr = go->AddComponent<PoolCacheMgr>();
    mgr->start();
    instance_ = engine::Ref<PoolCacheMgr>(mgr);
    AssetCache::SetSweepListener(&PoolCacheMgr::UpdateClearTime);
}

// Any earlier timer is removed first, so a repeated start leaves a single minute check running.
void PoolCacheMgr::start() {
    poolRoot_ = engine::Ref<engine::Transform>(transform());
    poolUseTypeCount_.fill(0);
    if (timeId_ != -1) VelaTimer::TimerMgr::Remove(timeId_);
    timeId_ = VelaTimer::TimerMgr::SetEveryMinute(VelaTimer::EveryHandler(this,
                                                                           [this](int32_t id, int32_t) {
                                                                               // A tick whose id is not the current timer's is
                                                                               // ignored, for example one that arrives after
                                                                               // destroyAll set timeId_ to -1.
                                                                               if (id == timeId_) CheckPool();
                                                                           }),
                                                  checkTime_);
}

// instance_ is dropped before the pools are disposed, so static calls made during disposal find no
// registry and cannot add or fetch pools. The local pointer carries the teardown through, and the
// scene object goes last because it holds the pool root.
void PoolCacheMgr::Release() {
    PoolCacheMgr* mgr = Instance();
    instance_.Reset();
    AssetCache::SetSweepListener(nullptr);
    if (!mgr) return;
    mgr->destroyAll();
    engine::Object::Destroy(mgr->gameObject());
}

// Covers the scene object being destroyed without Release. The identity test keeps a component
// that is not the current registry from clearing the instance and listener of the one that is.
void PoolCacheMgr::OnDestroy() {
    destroyAll();
    if (instance_.get() == this) {
        instance_.Reset();
        AssetCache::SetSweepListener(nullptr);
    }
}

// Paths are copied out because destroyPool erases map entries, which would invalidate a walk over
// poolLst_. A second call finds no timer and an empty map, so it changes nothing.
void PoolCacheMgr::destroyAll() {
    if (timeId_ != -1) VelaTimer::TimerMgr::Remove(timeId_);
    timeId_ = -1;
    removeList_.clear();
    for (const auto& [path, pool] : poolLst_) removeList_.push_back(path);
    for (const std::string& path : removeList_) destroyPool(path);
    removeList_.clear();
    poolUseTypeCount_.fill(0);
}

int32_t PoolCacheMgr::UseTimeCount(PoolUseType type) const {
    const int32_t i = Index(type);
    return i < 0 ? 0 : poolUseTypeCount_[i];
}
int32_t PoolCacheMgr::LimitCount(PoolUseType type) const {
    const int32_t i = Index(type);
    return i < 0 ? 0 : uTypeLimitCounts_[i];
}
int32_t PoolCacheMgr::DeleteCount(PoolUseType type) const {
    const int32_t i = Index(type);
    return i < 0 ? 0 : uTypeDeleteCounts_[i];
}

bool PoolCacheMgr::AddPool(std::unique_ptr<BasePool> pool) {
    if (!pool) return false;
    PoolCacheMgr* mgr = Instance();
    const std::string path = pool->PoolName();
    if (!mgr || path.empty() || mgr->poolLst_.count(path)) {
        engine::Debug::LogError("has the pool Name:" + path);
        pool->Dispose();
        return false;
    }
    // Both types are read before the move below, after which pool is null.
    const PoolType type = pool->PType();
    const PoolUseType useType = pool->UType();
    mgr->poolLst_.emplace(path, std::move(pool));
    const int32_t i = Index(useType);
    // Counting comes before checkLimit so that the new pool is included: with a limit of 3 and two
    // pools counted, adding the third makes 3 and starts the rule.
    if (type == PoolType::UseTime && i >= 0) ++mgr->poolUseTypeCount_[i];
    mgr->checkLimit(useType);
    return true;
}

// Frees room once a use type's count reaches its limit. A limit of 0 or less turns the rule off,
// which is also the state before the limits are read. With limit 10, delete count 3 and five
// eligible pools, the tenth pool makes the three longest idle go; the count falls by at most 3,
// since eligible pools need not be UseTime ones.
void PoolCacheMgr::checkLimit(PoolUseType type) {
    const int32_t i = Index(type);
    if (i < 0) return;
    const int32_t limit = uTypeLimitCounts_[i];
    if (limit <= 0 || poolUseTypeCount_[i] < limit) return;
    clearHelper_.clear();
    const double now = VelaTimer::TimerMgr::GetNowTime();
    for (const auto& [path, pool] : poolLst_) {
        const double idle = now - pool->LastUseTime();
        if (pool->PType() != PoolType::Global && pool->UType() == type && idle >= BasePool::kMinLiveTime &&
            pool->UsedCount() <= 0)
            clearHelper_.emplace_back(idle, pool.get());
    }
    // With no candidates the method ends here, so the asset sweep at the bottom is skipped too.
    if (clearHelper_.empty()) return;
    // Only the first deleteCount need their order: the longest idle first.
    const size_t count = std::min(clearHelper_.size(), static_cast<size_t>(std::max(uTypeDeleteCounts_[i], 0)));
    // count lies between 0 and the number of candidates, so the middle iterator stays in range and
    // a negative delete count destroys nothing.
    std::partial_sort(clearHelper_.begin(), clearHelper_.begin() + static_cast<std::ptrdiff_t>(count), clearHelper_.end(),
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    removeList_.clear();
    // The raw pool pointers are turned into path copies, and the helper emptied, before the first
    // pool is destroyed; afterwards those pointers would dangle.
    for (size_t k = 0; k < count; ++k) removeList_.push_back(clearHelper_[k].second->PoolName());
    clearHelper_.clear();
    for (const std::string& path : removeList_) destroyPool(path);
    removeList_.clear();
    // Limits these sweeps to one per clearInterval_ seconds. With an interval of 5 and a last
    // clear at 100, a run at 104 does not sweep and one at 105 does.
    if (NowSeconds() - lastClearTimeStamp_ >= clearInterval_) {
        UpdateClearTime();
        AssetLoader::ClearUnused();
    }
}

// The path is tried as given first, so callers that already pass lower case avoid building a
// lowered copy.
BasePool* PoolCacheMgr::GetPool(const std::string& path) {
    PoolCacheMgr* mgr = Instance();
    if (!mgr) return nullptr;
    auto at = mgr->poolLst_.find(path);
    if (at == mgr->poolLst_.end()) at = mgr->poolLst_.find(base::AsciiLowered(path));
    return at == mgr->poolLst_.end() ? nullptr : at->second.get();
}

bool PoolCacheMgr::HasPool(const std::string& path) { return GetPool(path) != nullptr; }

engine::GameObject* PoolCacheMgr::GetObject(const std::string& path) {
    BasePool* pool = GetPool(path);
    return pool ? pool->spawn() : nullptr;
}

std::shared_ptr<engine::Object> PoolCacheMgr::GetAsset(const std::string& path, const std::string& name) {
    BasePool* pool = GetPool(path);
    return pool ? pool->LoadAsset(name) : nullptr;
}

void PoolCacheMgr::Recycle(engine::GameObject* obj) {
    if (!obj) return;
    PoolObj* poolObj = obj->GetComponent<PoolObj>();
    // The pool is looked up by path, not through a stored pointer, so an object that outlives its
    // pool gets null here and takes the destroy branch below.
    BasePool* pool = poolObj && poolObj->PType != PoolType::None ? GetPool(poolObj->ResId) : nullptr;
    if (!pool) {
        obj->transform()->SetPosition({0, 0, BasePool::kFarZ});
        engine::Object::Destroy(obj, kDestroyDelay);
        return;
    }
    // Attached objects are destroyed before the pool takes the object, so they are not stored with
    // it and do not reappear on the next spawn.
    poolObj->ClearRef();
    pool->Recycle(obj);
}

void PoolCacheMgr::DestroyPool(const std::string& path) {
    if (PoolCacheMgr* mgr = Instance()) mgr->destroyPool(base::AsciiLowered(path));
}

// Expects the exact map key; an unknown path is ignored, so a collected list may name a pool that
// has gone meanwhile. The local unique_ptr keeps the pool alive through Dispose and frees it on
// return.
void PoolCacheMgr::destroyPool(const std::string& path) {
    auto at = poolLst_.find(path);
    if (at == poolLst_.end()) return;
    std::unique_ptr<BasePool> pool = std::move(at->second);
    poolLst_.erase(at);
    const int32_t i = Index(pool->UType());
    // Mirrors the increment in AddPool, under the same type test, and never takes the count below
    // zero.
    if (pool->PType() == PoolType::UseTime && i >= 0 && poolUseTypeCount_[i] > 0) --poolUseTypeCount_[i];
    pool->Dispose();
}

void PoolCacheMgr::CheckPool() {
    removeList_.clear();
    for (const auto& [path, pool] : poolLst_)
        if (pool->isExpired()) removeList_.push_back(path);
    for (const std::string& path : removeList_) destroyPool(path);
    removeList_.clear();
}

void PoolCacheMgr::readLimitConf() {
    // Set before reading, so the tables are consulted once even when rows are missing.
    isInitLimitConf_ = true;
    ConfMgr* tables = ConfMgr::Instance();
    if (std::shared_ptr<PoolCacheConfig> interval = tables->Select<PoolCacheConfig>(std::to_string(INTERVAL_INDEX)))
        clearInterval_ = interval->limitCounts;
    // Simquality devices use their own block of rows: use type 2 reads row 102 there and row 2
    // elsewhere. A missing row gives limit 0, which switches the limit rule off for that use type,
    // while a missing interval row keeps the default.
    const int32_t first = RuntimeSetting::isSimqualityDevice ? kSimqualityRowBase : 0;
    for (int32_t i = 0; i < MAX_TYPE_VALUE; ++i) {
        std::shared_ptr<PoolCacheConfig> row = tables->Select<PoolCacheConfig>(std::to_string(first + i));
        uTypeLimitCounts_[i] = row ? row->limitCounts : 0;
        uTypeDeleteCounts_[i] = row ? row->deleteCounts : 0;
    }
}

void PoolCacheMgr::OnLoadLevel() {
    PoolCacheMgr* mgr = Instance();
    if (!mgr) return;
    if (!mgr->isInitLimitConf_) mgr->readLimitConf();
    // Restarts the interval, so the limit rule does not sweep again until clearInterval_ seconds
    // after the level load.
    UpdateClearTime();
    mgr->removeList_.clear();
    for (const auto& [path, pool] : mgr->poolLst_) {
        const bool level = pool->PType() == PoolType::Level;
        const bool idle = pool->PType() == PoolType::UseTime && pool->UsedCount() <= 0 && pool->LifeTime() >= pool->PreLiveTime();
        if (level || idle) mgr->removeList_.push_back(path);
    }
    // The list is moved to a local so that disposals cannot disturb the loop through the shared
    // member. The clear that follows gives the moved-from vector a known empty state.
    std::vector<std::string> doomed = std::move(mgr->removeList_);
    mgr->removeList_.clear();
    for (const std::string& path : doomed) mgr->destroyPool(path);
}

void PoolCacheMgr::UpdateClearTime() {
    if (PoolCacheMgr* mgr = Instance()) mgr->lastClearTimeStamp_ = NowSeconds();
}

engine::Transform* PoolCacheMgr::PoolRoot() {
    PoolCacheMgr* mgr = Instance();
    return mgr ? mgr->poolRoot_.get() : nullptr;
}

}  // namespace VelaBundle
