#pragma once
// "Idle": the role stands. Entering stops the mover, plays idle and tells Lua (command 24);
// the idle clip's "resetEvent" sends a role marked to die to "Dead". Allows every request.
#include "entities/states/RoleStateBase.h"

class IdleState : public RoleStateBase {
public:
    IdleState() : RoleStateBase(StateFlags::Idle) {}
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void EnterIdle(const engine::AnimationEvent& event) override;
    void OnMoveReached(bool success) override;
};
