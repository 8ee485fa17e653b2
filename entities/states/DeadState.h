#pragma once
// "Dead" and its variants. The role stops and plays its death; depending on the variant it is
// handed on to "Destroy" after a delay (DestroyDeadState, AltarDeadState, and the monsters'
// states in MonsterDeadState.h), tells Lua at once that its death is complete
// (PlayerDeadState), or goes to "Destroy" at once (TrapDeadState).
//
// A dead role refuses "Idle", "Resume", "Run", "Dead", the attacks, "BeAttack" (the hit record
// goes back to its pool), "Crawl" and "CrawlIdle": it leaves only for "Destroy", "Revive" and
// the posture and motion states its class has. The delay is cancelled when the role leaves
// "Dead" (a role revived within the delay is not sent to "Destroy" afterwards) and when the
// machine is destroyed; its end reaches the role through the registry by id and does nothing
// once the role is gone or disposed. Main thread.
#include <limits>

#include "entities/states/RoleStateBase.h"
#include "entities/states/StateTimer.h"

class DeadState : public RoleStateBase {
public:
    DeadState() : RoleStateBase(StateFlags::Dead) {}

    bool LockMove() const override { return true; }
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    // The mover stops (when the owner is a Role) and the death animation plays.
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void Complete() override { delay_.Cancel(); }
    void onDispose() override { delay_.Cancel(); }

    // The running delay's timer id; -1 when none runs.
    int32_t DelayTimerId() const { return delay_.Id(); }

protected:
    // The owner while it exists and is not disposed.
    DynamicEntity* liveOwner() const;
    void stopMove() const;
    void playDead() const;
    // The count-down of seconds, then onDelayEnd (at once when seconds is not above 0).
    void startDelay(float seconds);
    virtual void onDelayEnd() {}

    StateTimer delay_;
};

// Followers, avatars and robots: after 2 s, "Destroy" (answered Invalid, harmlessly, by a
// class without that state).
class DestroyDeadState : public DeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    float delayDestory = std::numeric_limits<float>::max();

protected:
    void onDelayEnd() override;
};

// Players: the death is complete at once (Lua command 6); the role stays dead until Lua
// revives or removes it.
class PlayerDeadState : public DeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
};

// Altars: no death animation; after 2 s, "Destroy".
class AltarDeadState : public DeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    float delayDestory = std::numeric_limits<float>::max();

protected:
    void onDelayEnd() override;
};

// Traps: "Destroy" at once.
class TrapDeadState : public DeadState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
};
