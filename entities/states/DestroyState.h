#pragma once
// "Destroy": the role is being removed. It refuses every request but "Destroy" itself, so a
// destroyed role can neither run, attack nor be revived into play again.
#include "entities/states/RoleStateBase.h"

class DestroyState : public RoleStateBase {
public:
    DestroyState() : RoleStateBase(StateFlags::Destroy) {}
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
};
