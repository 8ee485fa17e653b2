/*
 * Gets a role back on its feet and holds off conflicting changes until the clip's event asks for
 * Idle. The avatar variant replaces only how the role rises and inherits both the refusals and the
 * return to Idle.
 */
#include "entities/states/ReviveState.h"

#include "entities/DynamicEntity.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

// BeAttack is handled apart from the other refusals because its request carries a pooled record
// that must be given back.
bool ReviveState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::BeAttack()) {
        ReturnHit(HitRecord(data));
        return false;
    }
    return name != StateFlagsString::Revive() && name != StateFlagsString::Dead();
}

void ReviveState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    DynamicEntity* owner = Owner();
    AnimatorWidget* widget = owner ? owner->TheAnimator() : nullptr;
    if (!widget) return;
    widget->RestActionValue();
    if (engine::Animator* animator = widget->animator()) animator->SetTrigger("revive");
}

void ReviveState::EnterIdle(const engine::AnimationEvent& /*event*/) { changeState(StateFlagsString::Idle()); }

void AvatarReviveState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* widget = owner->TheAnimator()) widget->ForceToStand();
}
