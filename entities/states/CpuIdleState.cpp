/*
 * Brings a crowd NPC to rest, with the clip restarted both on entry and when a move ends.
 */
#include "entities/states/CpuIdleState.h"

#include "entities/Role.h"
#include "entities/move/IMove.h"
#include "entities/states/ICpuAnimator.h"

ICpuAnimator* CpuIdleState::cpuAnimator() const {
    DynamicEntity* owner = Owner();
    return owner ? dynamic_cast<ICpuAnimator*>(owner->TheCpuAnimator()) : nullptr;
}

void CpuIdleState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    DynamicEntity* owner = Owner();
    if (!owner) return;
    // Only a Role has a mover to stop; another kind of entity still gets the clip and the InIdle
    // call.
    if (Role* role = dynamic_cast<Role*>(owner))
        if (IMove* move = role->TheMove()) move->StopMove();
    if (ICpuAnimator* gpu = cpuAnimator()) gpu->Play("idle", 0);
    owner->InIdle();
}

void CpuIdleState::OnMoveReached(bool /*success*/) {
    if (ICpuAnimator* gpu = cpuAnimator()) gpu->Play("idle", 0);
}
