#pragma once
// "SkillAttack" of monsters: a record arriving while the blow winds up waits; any other replaces
// the current cast at once. The recovery drops the queue and ends the attack (Run or Idle).
// Hits pass only when the monster may be broken and the phase or the cast allows it.
// Main thread.
#include "entities/states/SkillAttackState.h"

class MonsterAttackState : public SkillAttackState {
public:
    void Execute(const std::shared_ptr<FSMArgs>& data) override;
    void onBack() override;
    void onEnd() override;
    bool changeToRun(BaseState& next, const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) override;
    bool changeToBeAttack(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;
};
