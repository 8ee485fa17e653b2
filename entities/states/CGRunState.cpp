/*
 * Chooses the animation at both ends of a cut-scene actor's move from the motion name in argument
 * 3 of the kept request. OnMoveInit starts it, and OnMoveReached reads the name again to pick the
 * matching way into "Idle".
 */
#include "entities/states/CGRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

namespace {
std::string motionOf(const std::shared_ptr<FSMArgs>& data) {
    const FSMArg* arg = data ? data->GetParam(3) : nullptr;
    const std::string* motion = arg ? std::get_if<std::string>(arg) : nullptr;
    return motion ? *motion : std::string();
}
}  // namespace

void CGRunState::OnMoveInit() {
    DynamicEntity* owner = Owner();
    AnimatorWidget* animator = owner ? owner->TheAnimator() : nullptr;
    if (!animator) return;
    const std::string motion = motionOf(_data);
    if (motion == "run") {
        animator->PlayRunning();
        return;
    }
    animator->RestActionValue();
    // An empty name, also the result of a missing or non-text argument 3, resets the action values
    // but fires no trigger.
    if (!motion.empty())
        if (engine::Animator* controller = animator->animator()) controller->SetTrigger(motion);
}

void CGRunState::OnMoveReached(bool /*success*/) {
    if (motionOf(_data) == "run") {
        changeState(StateFlagsString::Idle());
        return;
    }
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->ForceToStand();
    // The false argument makes CGIdleState::Execute return without playing idle, so the stand
    // forced above is kept.
    changeState(StateFlagsString::Idle(), FSMArgs::create({false}));
}
