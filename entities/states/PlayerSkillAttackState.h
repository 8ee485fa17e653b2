#pragma once
// "SkillAttack" of other players: a run request while the blow lands is remembered for after the
// attack and the player moves or turns in place; hits from players are refused, others pass
// when the attacker is present and the hit is not unforced. Main thread.
#include "entities/states/SkillAttackState.h"

class PlayerSkillAttackState : public SkillAttackState {
public:
    bool changeToRun(BaseState& next, const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how) override;
    bool changeToBeAttack(BaseState& next, const std::shared_ptr<FSMArgs>& data) override;

    // Whether the actor is a player (NetPlayer and its subclasses, the main player among them).
    static bool IsNetPlayer(const Actor* actor);
    // The Casting rule shared with the monster's attack.
    bool castingRun(const std::shared_ptr<FSMArgs>& data, SkillAttackEnum how);
};
