#pragma once
// One pool: a template made from a bundle's main object and a list of idle copies, for one
// resource path. Copies are handed out by spawn and come back by Recycle; idle copies wait
// under the pool's object, below the far-away pool root. The subclasses (one per use type)
// add what their objects need on the way out and back. Owned by the registry (PoolCacheMgr),
// which decides when a pool is disposed. Times are the timer clock's ms. Main thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/scene/Object.h"
#include "resources/pools/PoolType.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace VelaBundle {

class PoolObj;
class VelaAsset;

class BasePool {
public:
    static constexpr int32_t kDefaultLiveTime = 10000;  // ms, until setLiveTime
    static constexpr int32_t kMinLiveTime = 5000;       // ms: idle below this, a pool is locked
    // A give-back is kept while the idle list holds this many or fewer (so at most 101 wait);
    // past that the copy is destroyed.
    static constexpr size_t kMaxIdle = 100;
    static constexpr float kFarZ = 100000;  // where idle copies and the pool root sit

    BasePool();
    BasePool(const BasePool&) = delete;
    BasePool& operator=(const BasePool&) = delete;
    virtual ~BasePool();

    // Sets the pool up for the asset's path under root (the registry's pool root): particle
    // count, live time [minutes], display name, then initialize. preCacheCount copies are made
    // up front.
    virtual void SetPoolInfo(const std::shared_ptr<VelaAsset>& asset, engine::Transform* root, PoolType pType,
                             PoolUseType puType, int32_t liveMinutes, int32_t preCacheCount);
    // The live time without use: minutes x 60000 ms.
    virtual void setLiveTime(int32_t minutes);
    // minutes x 60000, held to the int32 range.
    static int32_t MinutesToMs(int32_t minutes);
    // Once: the particle-system count of the path's ModelConfig row (0 without a row).
    virtual void setResPsNum();
    // Makes the template (base: a signed copy of the main object under the pool's object).
    virtual void setContext(const std::shared_ptr<VelaAsset>& asset);
    // Last use now, the pool's object under the root, the template, the up-front copies.
    virtual void initialize(const std::shared_ptr<VelaAsset>& asset);
    virtual void preLoad();
    // A named asset of the pool (atlas sprites, audio clips); the base has none.
    virtual std::shared_ptr<engine::Object> getAsset(const std::string& name);
    virtual std::shared_ptr<engine::Object> LoadAsset(const std::string& name);
    // Adds or fills the object's PoolObj with this pool's path and types.
    virtual void signAsset(engine::GameObject* obj);
    // Stores every particle system under obj (inactive included) in its PoolObj, when the pool
    // has particles and none are known yet.
    virtual void setPoolObjParticleSystem(PoolObj* poolObj, engine::GameObject* obj);
    // A signed copy of the template; null without a template.
    virtual engine::GameObject* create();
    // A copy for the caller: the first idle one, or a new one. Null when none can be made.
    virtual engine::GameObject* spawn();
    virtual void onSpawn(engine::GameObject* obj);
    // Takes a copy back. A copy already idle is refused with a warning and changes nothing; a
    // copy past the idle limit is destroyed.
    virtual void Recycle(engine::GameObject* obj);
    // Renames the pool's object with its reference count and times.
    virtual void debug();
    // Prepares an idle copy; isPreLoad for a copy made up front.
    virtual void onRecycle(engine::GameObject* obj, bool isPreLoad);
    // Destroys every idle copy, the template (unless it is the bundle's own object) and the
    // pool's object. Copies that are out stay where they are.
    virtual void Dispose();
    virtual void gameObjectDestory(engine::GameObject* obj);
    virtual void setParticleSystemActive(const std::vector<engine::Ref<engine::ParticleSystem>>& systems, bool on);
    virtual void onDispose();
    virtual void AddUsedCount(engine::GameObject* obj);
    virtual void CutUsedCount(engine::GameObject* obj);

    const std::string& PoolName() const { return resId_; }
    const std::string& DisplayName() const { return poolName_; }
    PoolType PType() const { return pType_; }
    PoolUseType UType() const { return pUType_; }
    double LastUseTime() const { return lastTimeStamp_; }
    // Now minus the last use, ms.
    double LifeTime() const;
    // Copies handed out, not given back and not destroyed meanwhile.
    int32_t UsedCount();
    bool isLive() const { return LifeTime() < preLiveTime_; }
    bool isLock() const { return LifeTime() < minLiveTime_; }
    // A UseTime pool idle for its live time or more.
    bool isExpired() const { return pType_ == PoolType::UseTime && LifeTime() >= preLiveTime_; }
    int32_t PreLiveTime() const { return preLiveTime_; }
    int32_t PsNum() const { return psNum_; }
    size_t IdleCount() const { return cacheObj_.size(); }
    engine::GameObject* Root() const;
    engine::GameObject* Context() const;

protected:
    static double Now();
    // The up-front copies: made, placed under the pool's object, prepared, kept idle.
    void preCache(const std::function<void(engine::GameObject*)>& prepare);
    // "(Clone)" taken out of the object's name.
    static void StripClone(engine::GameObject* obj);
    bool isIdle(const engine::GameObject* obj) const;
    // The object's animator kept in its PoolObj: warnings off, its first state noted, disabled.
    static void recordAnimator(PoolObj* poolObj, engine::Animator* animator);
    // The kept animator back to its first state at once ("action" and "speed" 0), disabled.
    static void resetAnimator(PoolObj* poolObj);

    std::shared_ptr<VelaAsset> asset_;
    std::string resId_;
    int32_t psNum_ = -1;
    engine::Ref<engine::Transform> parent_;
    PoolType pType_ = PoolType::None;
    PoolUseType pUType_ = PoolUseType::None;
    int32_t preCacheCount_ = 0;
    int32_t liveMinutes_ = 0;
    std::deque<engine::Ref<engine::GameObject>> cacheObj_;
    double lastTimeStamp_ = 0;
    int32_t preLiveTime_ = kDefaultLiveTime;
    int32_t minLiveTime_ = kMinLiveTime;
    engine::Ref<engine::GameObject> root_;
    std::string poolName_;
    int32_t refCount_ = 0;
    // The copies out, by instance id: a give-back of one of them is what lowers the count, so
    // the count never falls below the copies really out.
    std::unordered_map<int32_t, engine::Ref<engine::GameObject>> out_;
    engine::Ref<engine::GameObject> context_;
};

}  // namespace VelaBundle
