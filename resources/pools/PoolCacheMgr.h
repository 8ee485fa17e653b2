#pragma once
// The registry of every pool, by lower-case resource path: a component on the scene object
// "_PoolMgr" (placed at (0, 0, 100000), kept across scene loads), whose transform is the pool
// root. It destroys pools by their type's rule: UseTime pools idle for their live time (the
// minute check, whether or not copies are out, and at a level load when none are out), Level
// pools at the next level load, Global pools only at Release. When too many UseTime pools of
// one use type exist, the longest-idle eligible pools of that use type go (the limit rule,
// with limits read once from the PoolCacheConfig rows at the first level load), and from time
// to time the asset cache is swept.
//
// Made by PoolMgr.initilizeAsyc, released by PoolMgr.Release. Without it the statics answer
// false or null and a given-back object is destroyed. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene/Component.h"
#include "resources/pools/PoolType.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace VelaBundle {

class BasePool;

class PoolCacheMgr : public engine::Component {
public:
    static constexpr const char* kObjectName = "_PoolMgr";
    static constexpr int32_t MAX_TYPE_VALUE = 6;
    static constexpr int32_t INTERVAL_INDEX = 999;
    static constexpr int32_t kSimqualityRowBase = 100;
    static constexpr int32_t kDefaultClearInterval = 5;  // s
    static constexpr float kDestroyDelay = 0.3f;         // s, for objects no pool takes back

    // Finds or creates "_PoolMgr" with this component: use-type counts 0, the minute check
    // started. Nothing while one is live; needs a running engine.
    static void initilize();
    // The registry, or null.
    static PoolCacheMgr* Instance();
    // Removes the timer, destroys every pool and "_PoolMgr", and drops the instance. Idempotent.
    static void Release();

    // Registers a pool under its path (which it owns from here on). Refused, with the error log
    // "has the pool Name:" + path, for an empty or registered path (the pool is then disposed).
    // A UseTime pool raises its use type's count; then the limit rule runs for its use type.
    static bool AddPool(std::unique_ptr<BasePool> pool);
    static bool HasPool(const std::string& path);
    // A copy from the path's pool, or null.
    static engine::GameObject* GetObject(const std::string& path);
    // The named asset of the path's pool, or null.
    static std::shared_ptr<engine::Object> GetAsset(const std::string& path, const std::string& name);
    // The registered pool of the path (any case), or null.
    static BasePool* GetPool(const std::string& path);
    // Gives an object back: to its pool; an object without PoolObj, of pool type None or whose
    // pool is gone is moved to (0, 0, 100000) and destroyed after 0.3 s. Null: nothing.
    static void Recycle(engine::GameObject* obj);
    static void DestroyPool(const std::string& path);
    // Reads the limits the first time, sets the clear time, destroys every Level pool and
    // every UseTime pool with no copies out idle for its live time or more.
    static void OnLoadLevel();
    // The clear time = now (also on every sweep of the asset cache).
    static void UpdateClearTime();
    static engine::Transform* PoolRoot();

    // The minute check: every UseTime pool idle for its live time or more is destroyed.
    void CheckPool();

    size_t PoolCount() const { return poolLst_.size(); }
    int32_t UseTimeCount(PoolUseType type) const;
    int32_t LimitCount(PoolUseType type) const;
    int32_t DeleteCount(PoolUseType type) const;
    int32_t ClearInterval() const { return clearInterval_; }
    int64_t LastClearTimeStamp() const { return lastClearTimeStamp_; }
    bool IsInitLimitConf() const { return isInitLimitConf_; }

protected:
    void OnDestroy() override;

private:
    static int32_t Index(PoolUseType type);
    static int64_t NowSeconds();
    void start();
    void readLimitConf();
    void checkLimit(PoolUseType type);
    void destroyPool(const std::string& path);
    void destroyAll();

    engine::Ref<engine::Transform> poolRoot_;
    int32_t timeId_ = -1;
    int32_t checkTime_ = 1;  // minutes
    std::unordered_map<std::string, std::unique_ptr<BasePool>> poolLst_;
    std::vector<std::string> removeList_;
    std::array<int32_t, MAX_TYPE_VALUE> poolUseTypeCount_{};
    std::vector<std::pair<double, BasePool*>> clearHelper_;  // limit-rule candidates (idle ms), reused
    std::array<int32_t, MAX_TYPE_VALUE> uTypeLimitCounts_{};
    std::array<int32_t, MAX_TYPE_VALUE> uTypeDeleteCounts_{};
    int32_t clearInterval_ = kDefaultClearInterval;
    int64_t lastClearTimeStamp_ = 0;  // whole seconds of the timer clock
    bool isInitLimitConf_ = false;

    static engine::Ref<PoolCacheMgr> instance_;
};

}  // namespace VelaBundle
