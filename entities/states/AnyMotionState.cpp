/*
 * Clears the animation driver's action value and then fires the requested trigger; the clip's
 * reset event clears the value again before asking the machine for Idle.
 */
#include "entities/states/AnyMotionState.h"

#include "entities/DynamicEntity.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

void AnyMotionState::Execute(const std::shared_ptr<FSMArgs>& data) {
    DynamicEntity* owner = Owner();
    AnimatorWidget* animator = owner ? owner->TheAnimator() : nullptr;
    if (!animator) return;
    const std::string motion = data ? data->GetParam<std::string>() : std::string();
    // Runs even when no name was passed; the trigger is then skipped and only the action value is
    // cleared.
    animator->RestActionValue();
    if (!motion.empty())
        if (engine::Animator* controller = animator->animator()) controller->SetTrigger(motion);
}

void AnyMotionState::EnterIdle(const engine::AnimationEvent& /*event*/) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->RestActionValue();
    changeState(StateFlagsString::Idle());
}
