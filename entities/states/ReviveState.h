#pragma once
// "Revive": the role gets up again. ReviveState plays the revival clip (action value back to 0,
// trigger "revive"); AvatarReviveState makes the avatar stand at once (ForceToStand). Both
// return to "Idle" at the clip's "resetEvent", and refuse "Revive", "BeAttack" (the hit record
// goes back to its pool) and "Dead" meanwhile. Main thread.
#include "entities/states/RoleStateBase.h"

class ReviveState : public RoleStateBase {
public:
    ReviveState() : RoleStateBase(StateFlags::Revive) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void EnterIdle(const engine::AnimationEvent& event) override;
};

class AvatarReviveState : public ReviveState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
};
