/*
 * Drives a crowd NPC's walk: Execute unpacks target and speed, executeRun hands them to the mover,
 * and the mover's start and arrival callbacks play the clip and ask for "Idle".
 */
#include "entities/states/CpuRunState.h"

#include "entities/Role.h"
#include "entities/move/IMove.h"
#include "entities/states/ICpuAnimator.h"
#include "entities/states/StateFlagsString.h"

ICpuAnimator* CpuRunState::cpuAnimator() const {
    DynamicEntity* owner = Owner();
    return owner ? dynamic_cast<ICpuAnimator*>(owner->TheCpuAnimator()) : nullptr;
}

void CpuRunState::Execute(const std::shared_ptr<FSMArgs>& data) {
    _data = data;
    if (!OwnerRole()) {
        Complete();
        return;
    }
    const FSMArg* target = data ? data->GetParam(0) : nullptr;
    const engine::Vector3* point = target ? std::get_if<engine::Vector3>(target) : nullptr;
    // Without a 3-vector target no move starts, yet the machine already holds this state as
    // current.
    if (!point) return;
    const FSMArg* speedArg = data->GetParam(1);
    const float* speed = speedArg ? std::get_if<float>(speedArg) : nullptr;
    executeRun(*point, speed ? *speed : 0.0f, false);
}

// The turn flag is ignored; the mover is always told to turn without smoothing.
void CpuRunState::executeRun(engine::Vector3 target, float speed, bool /*lerpTurn*/) {
    if (Role* role = OwnerRole())
        if (IMove* move = role->TheMove()) move->MoveTo(target, speed, true, false);
}

void CpuRunState::OnMoveInit() {
    if (ICpuAnimator* gpu = cpuAnimator()) gpu->Play("walk", 0);
}

void CpuRunState::OnMoveReached(bool /*success*/) { changeState(StateFlagsString::Idle()); }

void CpuRunState::Complete() {
    // Also reached from Execute when the owner is not a Role, so it must cope with a missing
    // animator.
    if (ICpuAnimator* gpu = cpuAnimator()) gpu->StopAnimation();
}
