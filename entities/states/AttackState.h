#pragma once
// The shared part of the attack states: the phase of the cast in progress, moved by the clip's
// events ("enterAttackEvent" lands the blow, "enterAttackBackEvent" starts the recovery,
// "resetEvent" ends it), and the Lua reports of a landed blow (4), an ended attack (5, with the
// GUID of the cast that is ending) and an attack broken off before its blow (23). Other code
// reads the phase to know whether a role is still attacking. Main thread.
#include <cstdint>

#include "entities/states/RoleStateBase.h"

enum class AttackActionState : int32_t { None = 0, Strat = 1, Casting = 2, Backing = 3, End = 4 };

// How a role in its attack may follow a run request.
enum class SkillAttackEnum : int32_t {
    CloudNotMoveAndRotate = 0,
    CloudMoveOnly = 1,
    CloudRotateOnly = 2,
    CloudMoveAndRotate = 3,
};

class AttackState : public RoleStateBase {
public:
    // A "resetEvent" that comes sooner than this after the start belongs to the clip that was
    // playing before the attack and is ignored (seconds, real time).
    static constexpr float kStartResetGrace = 0.5f;

    explicit AttackState(StateFlags flag) : RoleStateBase(flag) {}

    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void EnterAttack(const engine::AnimationEvent& event) override;
    void EnterAttackBack(const engine::AnimationEvent& event) override;
    void EnterIdle(const engine::AnimationEvent& event) override;
    void Complete() override;

    // In slot order.
    virtual void resetActionValue();
    virtual AttackActionState AttackStateFlag() const { return _actionState; }
    virtual float onStartTimestramp() const { return _onStartTimestramp; }
    virtual float onEnterTimestramp() const { return _onEnterTimestramp; }
    virtual void onStart();
    virtual void onEnter();
    virtual void onBack();
    virtual void onEnd();
    virtual void onAttack(int64_t skillGUID);
    virtual void onBreakAttack(int64_t skillGUID);

    int64_t CurSkillGUID() const { return _curSKillGUID; }

protected:
    // Real time since start-up, seconds.
    static float now();
    // Sets the "action" parameter of the owner's animation driver (nothing without one).
    void playAction(int32_t value);

    AttackActionState _actionState = AttackActionState::None;
    int64_t _curSKillGUID = 0;
    float _onStartTimestramp = 0;
    float _onEnterTimestramp = 0;
};
