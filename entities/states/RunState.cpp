/*
 * Moves a role to a point and back to Idle. Execute unpacks the request and calls the virtual
 * executeRun, where subclasses add their own steps around baseMove. The mover's callbacks then
 * drive the animation: running at the start, Idle on arrival.
 */
#include "entities/states/RunState.h"

#include "entities/Role.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/RoleConstants.h"
#include "entities/move/IMove.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

bool RunState::allowRunRules(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    if (next.ActionFlag() != StateFlagsString::BeAttack()) return true;
    // Monsters take hits while running without the force check; the record stays with the request.
    if (OwnerIsMonster()) return true;
    // forceHit is read only from a hit record; a request without one is not forced.
    std::shared_ptr<BeAttackData> hit = HitRecord(data);
    if (hit && hit->forceHit == ForceHitType::YES) return true;
    ReturnHit(hit);
    return false;
}

bool RunState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) { return allowRunRules(next, data); }

void RunState::Execute(const std::shared_ptr<FSMArgs>& data) {
    _data = data;
    Role* role = OwnerRole();
    if (!role) {
        Complete();
        return;
    }
    const FSMArg* target = data ? data->GetParam(0) : nullptr;
    const engine::Vector3* point = target ? std::get_if<engine::Vector3>(target) : nullptr;
    // Without a Vector3 as first argument no move starts. With one, a missing or differently typed
    // speed becomes 0 and the turn flag false.
    if (!point) return;
    const FSMArg* speedArg = data->GetParam(1);
    const float* speed = speedArg ? std::get_if<float>(speedArg) : nullptr;
    const FSMArg* turnArg = data->GetParam(2);
    const bool* turn = turnArg ? std::get_if<bool>(turnArg) : nullptr;
    executeRun(*point, speed ? *speed : 0.0f, turn ? *turn : false);
}

void RunState::baseMove(engine::Vector3 target, float speed, bool lerpTurn) {
    if (Role* role = OwnerRole())
        if (IMove* move = role->TheMove()) move->MoveTo(target, speed, true, lerpTurn);
}

// Smoothing is switched off here whatever was asked; a subclass that wants it calls baseMove
// itself.
void RunState::executeRun(engine::Vector3 target, float speed, bool /*lerpTurn*/) { baseMove(target, speed, false); }

void RunState::OnMoveInit() {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayRunning();
}

// The success flag is ignored, so a failed move ends in Idle too.
void RunState::OnMoveReached(bool /*success*/) { changeState(StateFlagsString::Idle()); }

void RunState::Complete() {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->RestActionValue();
}
