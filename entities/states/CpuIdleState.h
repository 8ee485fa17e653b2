#pragma once
// "Idle" of crowd NPCs drawn by GPU animation: stops the mover, plays the GPU clip "idle" from
// 0 and tells Lua; no death check.
#include "entities/states/RoleStateBase.h"

class ICpuAnimator;

class CpuIdleState : public RoleStateBase {
public:
    CpuIdleState() : RoleStateBase(StateFlags::Idle) {}
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void OnMoveReached(bool success) override;

protected:
    ICpuAnimator* cpuAnimator() const;
};
