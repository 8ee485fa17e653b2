#pragma once
// The monster that flees when it dies: the monster's state set with the fleeing death state
// (MonsterEscapeDeadState) in place of the monster's. Main thread.
#include "entities/monster/Monster.h"

class EscapeMonster : public Monster {
protected:
    void createFSMState() override;
};
