#pragma once
// "Sit": the seated posture, on a mount, in a vehicle or on the ground. The request's argument
// 0 is the sit style (0 or absent: the first style, 2030); an entity role with an animator
// takes it as its "action" value, other owners do nothing. A seated role refuses "Resume",
// "Dead", the attacks and "BeAttack" (the hit record goes back to its pool). Main thread.
#include "entities/states/RoleStateBase.h"

class SitState : public RoleStateBase {
public:
    SitState() : RoleStateBase(StateFlags::Sit) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
};
