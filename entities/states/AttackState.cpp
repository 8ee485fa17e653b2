/*
 * Tracks one cast through its phases: Execute stamps the start, the clip events move it on to
 * Casting, Backing and End, and Complete returns it to None. Each event handler calls an
 * overridable hook, so a derived state can extend a phase without repeating the event handling.
 * Reports go through the owning Role and are skipped when there is none.
 */
#include "entities/states/AttackState.h"

#include "entities/Role.h"
#include "platform/engine/Time.h"
#include "presentation/animation/AnimatorWidget.h"

float AttackState::now() { return engine::Time::realtimeSinceStartup(); }

void AttackState::playAction(int32_t value) {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) animator->PlayAnimation("action", value);
}

void AttackState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    // Without a Role owner the phase goes straight back to None and no report is made.
    if (OwnerRole())
        onStart();
    else
        Complete();
}

void AttackState::onStart() {
    _onStartTimestramp = now();
    _actionState = AttackActionState::Strat;
}

void AttackState::EnterAttack(const engine::AnimationEvent& /*event*/) { onEnter(); }

void AttackState::onEnter() {
    _onEnterTimestramp = now();
    _actionState = AttackActionState::Casting;
}

void AttackState::EnterAttackBack(const engine::AnimationEvent& /*event*/) { onBack(); }

void AttackState::onBack() {
    _actionState = AttackActionState::Backing;
    resetActionValue();
}

void AttackState::EnterIdle(const engine::AnimationEvent& /*event*/) {
    if (_actionState == AttackActionState::Strat) {
        // With a start at 10.0 s, an event at 10.4 s is dropped and the phase stays Strat, while
        // one at 10.6 s ends the attack. Once the blow has begun, no grace applies.
        if (now() - _onStartTimestramp <= kStartResetGrace) return;
        _actionState = AttackActionState::End;
    }
    onEnd();
}

void AttackState::onEnd() { _actionState = AttackActionState::End; }

void AttackState::resetActionValue() {
    if (DynamicEntity* owner = Owner())
        if (AnimatorWidget* animator = owner->TheAnimator()) {
            animator->ResetSpeed();
            animator->PlayAnimation("action", 0);
        }
}

void AttackState::onAttack(int64_t skillGUID) {
    _curSKillGUID = skillGUID;
    if (Role* role = OwnerRole()) role->onAttack(skillGUID);
}

void AttackState::onBreakAttack(int64_t skillGUID) {
    if (Role* role = OwnerRole()) role->onBreakAttack(skillGUID);
}

void AttackState::Complete() {
    _actionState = AttackActionState::None;
    resetActionValue();
    // Copied before the field is cleared so the role still learns which cast ended; clearing
    // before the call means a GUID set during that call is not wiped.
    const int64_t ending = _curSKillGUID;
    // The GUID belongs to this stay: the next stay starts without one.
    _curSKillGUID = 0;
    if (Role* role = OwnerRole()) role->onAttackComplete(ending);
}
