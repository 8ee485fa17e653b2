/*
 * Reports a finished death through the owner's onDeathComplete, either at once or after a
 * fade-out. In the avatar variant Allow notes where the role is heading, and Complete uses that
 * note to choose between cancelling the count-down and letting it run.
 */
#include "entities/states/DestroyState.h"

#include "entities/Role.h"
#include "entities/states/StateFlagsString.h"

namespace {

DynamicEntity* Live(DynamicEntity* owner) { return owner && !owner->IsDispose() ? owner : nullptr; }

}  // namespace

bool DestroyState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    // A repeated "Destroy" runs Execute again and so reports the death again.
    if (next.ActionFlag() == StateFlagsString::Destroy()) return true;
    // A refused hit carries a pooled record, which goes back to its pool.
    if (next.ActionFlag() == StateFlagsString::BeAttack()) ReturnHit(HitRecord(data));
    return false;
}

void DestroyState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) { toEndDestory(); }

void DestroyState::toEndDestory() {
    if (DynamicEntity* owner = Live(Owner())) owner->onDeathComplete();
}

bool AvatarDestroyState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& /*data*/) {
    const std::string& name = next.ActionFlag();
    // An allowed hit keeps its record, since the next state receives it. "Destroy" is not in the
    // list, so a repeat cannot restart the fade.
    const bool allowed =
        name == StateFlagsString::Dead() || name == StateFlagsString::Revive() || name == StateFlagsString::BeAttack();
    // Allow is asked right before the change it permits; Complete then knows where the role goes.
    cancelOnLeave_ = allowed && name != StateFlagsString::BeAttack();
    return allowed;
}

void AvatarDestroyState::Execute(const std::shared_ptr<FSMArgs>& /*data*/) {
    cancelOnLeave_ = false;
    // Fade and timer share _amount: with 2, both last 2 seconds and the report comes as the fade
    // ends.
    if (Role* role = OwnerRole(); role && !role->IsDispose()) role->PlayRoleEffect(kFadeOut, {_amount});
    timer_.Start(_amount, [this] { toEndDestory(); });
}

void AvatarDestroyState::Complete() {
    // Once the timer has ended, onComplete has already restored the material, so nothing is left
    // to undo.
    if (!cancelOnLeave_ || !timer_.Running()) return;
    timer_.Cancel();
    if (Role* role = OwnerRole(); role && !role->IsDispose()) role->PlayRoleEffect(kFadeIn, {kRestoreFade});
}

void AvatarDestroyState::toEndDestory() { onComplete(); }

void AvatarDestroyState::onComplete() {
    Role* role = OwnerRole();
    if (!role || role->IsDispose()) return;
    role->PlayRoleEffect(kFadeIn, {kRestoreFade});
    role->onDeathComplete();
}
