#pragma once
// "BeAttack": plays the reaction a hit record asks for (argument 0, a BeAttackData, owned by the
// state until it goes back to its pool): a flinch, a knock-back along the ground, a knock-back
// jump, a launch, or a merge into the attacker. Moving reactions lock movement and attacks
// until the reaction clip's "resetEvent"; the reaction ends (Run with a remembered request, or
// Idle) once both its movement and its clip are over. A reaction that plays no movement (a
// repel of step 0, an attacker not in the registry) ends after kReactionTimeout for every role,
// so no role stays in "BeAttack" for good; the main player's reaction ends then whatever it
// plays. Main thread.
#include <cstdint>
#include <memory>

#include "entities/states/RoleStateBase.h"

// The reaction trigger in progress (the animation parameter numbers of the model's controller).
enum class AnimatorParameter : int32_t { defalut = 0, hit = 3, hitFloat = 6, merge = 18 };

enum class HitStyle : int32_t { Normal = 1, Fly = 2, Repel = 3, Merge = 4 };
enum class HitDir : int32_t { Forward = 1, Back = 2, MoveToCaster = 3, Relative = 4 };

class BeAttackState : public RoleStateBase {
public:
    // Seconds after which a reaction ends without its movement or clip events.
    static constexpr double kReactionTimeout = 1.0;

    BeAttackState() : RoleStateBase(StateFlags::BeAttack) {}
    ~BeAttackState() override;

    bool LockMove() const override { return _lockMoveFlag; }
    bool LockAttack() const override { return _lockAttackFlag; }
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void OnMoveReached(bool success) override;
    void OnJumpReached() override;
    void EnterIdle(const engine::AnimationEvent& event) override;
    void EnterUp(const engine::AnimationEvent& event) override;
    void Complete() override;
    void onDispose() override;

    // In slot order.
    virtual void setTimerout();
    virtual void handleMove() {}
    virtual void handleBeAttackRepelEffect();
    virtual void handleBeAttackFlyEffect();
    virtual void handleBeAttackNormalEffect();
    virtual void handleBeAttackMergeEffect();
    virtual void resetActionValue();
    virtual void RecycleCurBeAttackData(const std::shared_ptr<BeAttackData>& next);

    // The count-down's end: ends a reaction that played nothing.
    virtual void onTimerout();

    void doComplete();
    bool isCompleteFlag() const { return _completeFlag; }

    AnimatorParameter HitPara() const { return _hitPara; }
    const std::shared_ptr<BeAttackData>& CurrentHit() const { return _dto; }
    bool MoveOver() const { return _moveFlag; }
    bool HasCachedRun() const { return _cacheRunData != nullptr; }

protected:
    // The timer that ends a reaction left without its events; 0 when none runs.
    void cancelTimer();
    // Attacker of the current hit when it is in the registry and initialised; then clears the
    // movement and (unless keepAnimation) the animation flags, locks, and faces the attacker.
    Actor* lockAndFace(bool keepAnimation = false);
    void setTrigger(const char* name);
    // The record flags of the owner (player roles report them all set).
    std::shared_ptr<RoleData> ownerRecord() const { return Data(); }

    std::shared_ptr<BeAttackData> _dto;
    bool _moveFlag = false;
    bool _animationFlag = false;
    bool _completeFlag = false;
    bool _lockMoveFlag = false;
    bool _lockAttackFlag = false;
    AnimatorParameter _hitPara = AnimatorParameter::defalut;
    std::shared_ptr<FSMArgs> _cacheRunData;
    int32_t _timeroutId = 0;
    bool _played = false;  // a reaction trigger was set for the current hit
};

// The local player's hit state: its reaction always ends within kReactionTimeout.
class MainPlayerBeAttackState : public BeAttackState {
public:
    void onTimerout() override { doComplete(); }
};

// A monster's hit state: a monster hit while moving stops, and runs on to its goal after the
// reaction; run requests during the reaction are remembered too.
class MonsterBeAttackState : public BeAttackState {
public:
    void handleMove() override;
};

// An avatar's hit state: "Destroy", "SkillAttack" and "Dead" always pass.
class AvatarBeAttackState : public BeAttackState {
public:
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
};
