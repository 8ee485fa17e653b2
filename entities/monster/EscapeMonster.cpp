/*
 * Starts from EntityRole's states, bypassing Monster's version and its MonsterDeadState.
 */
#include "entities/monster/EscapeMonster.h"

#include "entities/states/MonsterDeadState.h"

void EscapeMonster::createFSMState() {
    EntityRole::createFSMState();
    addCombatStates(std::make_shared<MonsterEscapeDeadState>());
}
