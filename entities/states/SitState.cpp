/*
 * Passes a sit request on to the owner's animator and, while seated, decides by name which state
 * may follow.
 */
#include "entities/states/SitState.h"

#include "entities/EntityRole.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/animation/AnimatorWidget.h"

bool SitState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    const std::string& name = next.ActionFlag();
    if (name == StateFlagsString::BeAttack()) {
        // A refused hit never reaches its own state, so its record has to be handed back here.
        ReturnHit(HitRecord(data));
        return false;
    }
    // Any name not listed, such as Idle or Run, is let through.
    return !(name == StateFlagsString::Resume() || name == StateFlagsString::Dead() || name == StateFlagsString::Attack() ||
             name == StateFlagsString::NormalAttack() || name == StateFlagsString::SkillAttack());
}

void SitState::Execute(const std::shared_ptr<FSMArgs>& data) {
    const int32_t style = data ? data->GetParam<int32_t>(0) : 0;
    auto* role = dynamic_cast<EntityRole*>(Owner());
    if (!role) return;
    if (AnimatorWidget* animator = role->GetAnimator()) animator->ToSit(style);
}
