#pragma once
// The one manager of every effect the scripts play. The scripts take a record from its pool
// (GetCacheEffectData), fill it and ask for an effect for a caster and a target, for a plain
// node or at a position; the manager makes the effect component on a new object
// (EffectFactory), gives it the record, the actors and a size factor, keeps it in its live
// table under the record's uniqueID and starts it. Effects leave the table by Remove (the
// scripts, or the effect's own end through onEffectComplete), by a spawn with the same id, or
// by Dispose.
//
// The live table holds Refs: an entry whose effect was destroyed or disposed counts as not live
// and is dropped when met, without touching the effect. Records are shared (see EffectData):
// one goes back to the pool when the last live effect holding it ends. The shown-effects
// counter is process-wide and never below 0. Main thread.
#include <cstdint>
#include <map>
#include <memory>

#include "entities/data/CacheObjectPool.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"
#include "platform/engine/scene/Object.h"
#include "presentation/effects/EffectActorRef.h"
#include "presentation/effects/EffectCallbacks.h"
#include "presentation/effects/EffectData.h"

class SimpleEffect;

class EffectMgr {
public:
    static constexpr int32_t kInitRecords = 60;
    static constexpr int32_t kMaxIdleRecords = 100;
    static constexpr float kScreenRatio = 1.7777778f;  // 16:9

    // The singleton, made on first use.
    static EffectMgr* Instance();
    // Makes the singleton when missing.
    static void Initilize();
    // Dispose of the singleton when there is one, then forgets it.
    static void Release();
    static bool HasInstance() { return static_cast<bool>(instance_()); }

    // Disposes every live effect, clears the table, empties the record pool and destroys the
    // effect root.
    void Dispose();

    // A record from the pool (a new one when it is empty); it reports IsDispose false.
    std::shared_ptr<EffectData> GetCacheEffectData();
    // Null is ignored; otherwise the record is reset and kept when the pool has room.
    void RecycleEffectData(const std::shared_ptr<EffectData>& record);

    // An effect for a caster and a target (either may be missing). Returns the effect, or null
    // for a null record.
    static SimpleEffect* createSkillEffect(std::shared_ptr<EffectData> data, EffectActorRef caster,
                                           EffectActorRef target, bool isCG, engine::Vector3 initPosition,
                                           EffectPlayComplete onComplete, OnEffectBegin onBegin);
    // An effect with one actor as caster and target.
    static SimpleEffect* createTransEffect(std::shared_ptr<EffectData> data, EffectActorRef target,
                                           engine::Vector3 initPosition, EffectPlayComplete onComplete);
    // An effect at a position.
    static SimpleEffect* createEffect(std::shared_ptr<EffectData> data, engine::Vector3 initPosition,
                                      EffectPlayComplete onComplete);

    SimpleEffect* spawnSkillEffect(std::shared_ptr<EffectData> data, EffectActorRef caster, EffectActorRef target,
                                   bool isCG, engine::Vector3 initPosition, EffectPlayComplete onComplete,
                                   OnEffectBegin onBegin);
    SimpleEffect* spawnEffect(std::shared_ptr<EffectData> data, engine::Vector3 initPosition,
                              EffectPlayComplete onComplete);

    // Disposes the live effect of id and drops the entry; a dead entry is only dropped; an id
    // that is not live does nothing.
    void Remove(int32_t id);
    // The live effect of id, or null (a dead entry is dropped).
    SimpleEffect* GetEffect(int32_t id);
    void ChangeEffectColor(int32_t id, engine::Color color);
    void ChangeEffectRotate(int32_t id, engine::Vector3 euler);
    void ChangeEffectTrans(int32_t id, engine::Vector3 position, engine::Vector3 scale);
    // Every spawned effect's OnComplete: Remove(id).
    void onEffectComplete(int32_t id, engine::GameObject* effectObject);

    // Adds n to the counter, clamped at 0.
    static void AddShowEffectNum(int32_t n);
    static int32_t GetShowEffectCount() { return showEffectCount_(); }
    // r = screen width / height: r / 16:9 when wider than 16:9, else 1.
    static float getFullScreenScale();

    // ---- read by tests ----
    size_t LiveCount() const { return _effects.size(); }
    size_t IdleRecordCount() const { return _dataCachePool.Count(); }

private:
    EffectMgr();
    // The size factor of a spawn for actors (bind type, then the full-screen rule).
    static float sizeFactor(const EffectData& data, IEffectActor* caster, IEffectActor* target);
    // Steps 6 and 7 of a spawn: the old entry of the id replaced, the effect stored and started.
    void store(SimpleEffect* effect, const EffectData& data);
    // The live effect of an entry, or null when the entry is dead (then dropped).
    SimpleEffect* liveAt(int32_t id);
    // The manager's own OnComplete handler (bound to no object).
    OnEffectComplete completeHandler();

    static std::unique_ptr<EffectMgr>& instance_();
    static int32_t& showEffectCount_();

    std::map<int32_t, engine::Ref<SimpleEffect>> _effects;
    CacheObjectPool<EffectData> _dataCachePool{kInitRecords, kMaxIdleRecords};
};
