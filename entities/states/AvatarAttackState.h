#pragma once
// "SkillAttack" of avatars: only hits from the avatar's master pass; a run passes out of the
// wind-up and the blow, else it is remembered for after the attack. Main thread.
#include "entities/states/SkillAttackState.h"

class AvatarAttackState : public SkillAttackState {
public:
    bool Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
};
