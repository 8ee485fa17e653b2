#pragma once
// "AnyMotion": plays the animation trigger named by the last text argument; the clip's
// "resetEvent" returns the role to "Idle". Allows every request.
#include "entities/states/RoleStateBase.h"

class AnyMotionState : public RoleStateBase {
public:
    AnyMotionState() : RoleStateBase(StateFlags::AnyMotion) {}
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void EnterIdle(const engine::AnimationEvent& event) override;
};
