#pragma once
// "SkillAttack": casts the attack record of the request (argument 0, an AttackData, owned by
// the state from then on and returned to its pool when replaced or done). Records that arrive
// while a blow is winding up or landing wait in a first-in first-out queue and start from the
// recovery or the end of the running cast, without leaving the state; a skill arriving during
// a normal attack, or a forced cast, replaces it at once and drops the queue. Leaving the state
// breaks off a cast whose blow has not landed (Lua 23), reports the end (Lua 5) and drops the
// queue. Run and hit requests are decided by changeToRun and changeToBeAttack, which the
// variants replace. Main thread.
#include <deque>
#include <memory>

#include "entities/states/AttackState.h"
#include "platform/engine/math/Vector.h"

class AttackData;

class SkillAttackState : public AttackState {
public:
    SkillAttackState() : AttackState(StateFlags::SkillAttack) {}

    void Awake(FSMChangeAction action, int64_t ownerId) override;
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void Complete() override;
    void onDispose() override;
    void onEnter() override;
    void onBack() override;
    void onEnd() override;

    // In slot order.
    virtual bool changeToRun(BaseState& next, const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how);
    virtual bool changeToBeAttack(BaseState& next, const std::shared_ptr<FSMArgs>& data);
    virtual bool runCacheAttackData();
    virtual void RecycleAttackCache();
    // Gives the current record back to its pool unless it is the very record next (a record is
    // handed back once, also when a new one carries the same cast id).
    virtual void RecycleCurAttackData(const std::shared_ptr<AttackData>& next);

    const std::shared_ptr<AttackData>& CurAttackData() const { return _curAttackData; }
    size_t QueuedCount() const { return _defaultCache.size(); }
    bool HasCachedRun() const { return _cacheRunData != nullptr; }

    // Moves or turns the owner in place for a run request (target 3-vector, speed) as the enum
    // says; false when the target is missing or not a 3-vector (nothing is done then).
    bool moveInPlace(const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how);

protected:
    // Makes the record current and starts its clip (the phase is the caller's business).
    void playRecord(const std::shared_ptr<AttackData>& record);

    std::deque<std::shared_ptr<AttackData>> _defaultCache;
    std::shared_ptr<AttackData> _curAttackData;
    std::shared_ptr<FSMArgs> _cacheRunData;
};
