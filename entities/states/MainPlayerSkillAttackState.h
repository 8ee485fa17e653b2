#pragma once
// "SkillAttack" of the local player: a run request never ends the attack; the player moves or
// turns in place and the target goes to the server. Leaving the state breaks off every queued
// cast with Lua 23. Main thread.
#include "entities/states/SkillAttackState.h"

class MainPlayerSkillAttackState : public SkillAttackState {
public:
    bool changeToRun(BaseState& next, const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) override;
    bool changeToBeAttack(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
    void Complete() override;
};
