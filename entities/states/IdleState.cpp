/*
 * Brings a role to rest on entry, then stays put: a finished move only restarts the idle clip, and
 * a clip event checks for a pending death.
 */
#include "entities/states/IdleState.h"

#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/IMove.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

void IdleState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    DynamicEntity* owner = Owner();
    if (!owner) return;
    if (Role* role = dynamic_cast<Role*>(owner))
        if (IMove* move = role->TheMove()) move->StopMove();
    if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayIdle();
    owner->InIdle();
}

void IdleState::EnterIdle(const engine::AnimationEvent& /*event*/) {
    if (!Owner()) return;
    std::shared_ptr<RoleData> record = Data();
    if (record && record->IsNeedDoDeath()) changeState(StateFlagsString::Dead());
}

// A failed move counts the same as a reached one; no state change happens here, so InIdle is not
// called again.
void IdleState::OnMoveReached(bool /*success*/) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayIdle();
}
