#pragma once
// "SkillAttack" of robots: runs pass; hits pass unless the record forbids breaking the skill.
// Main thread.
#include "entities/states/SkillAttackState.h"

class RobotAttackState : public SkillAttackState {
public:
    bool changeToRun(BaseState& next, const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) override;
    bool changeToBeAttack(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
};
