#pragma once
// "Run" of crowd NPCs drawn by GPU animation: the base move (no turn smoothing), the GPU clip
// "walk" from 0 when the mover starts, "Idle" on arrival, the animation stopped when left.
#include "entities/states/RoleStateBase.h"
#include "platform/engine/math/Vector.h"

class ICpuAnimator;

class CpuRunState : public RoleStateBase {
public:
    CpuRunState() : RoleStateBase(StateFlags::Run) {}
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    virtual void executeRun(engine::Vector3 target, float speed, bool lerpTurn);
    void OnMoveInit() override;
    void OnMoveReached(bool success) override;
    void Complete() override;

private:
    ICpuAnimator* cpuAnimator() const;
    std::shared_ptr<FSMArgs> _data;
};
