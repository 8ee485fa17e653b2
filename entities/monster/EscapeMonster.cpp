#include "entities/monster/EscapeMonster.h"

void EscapeMonster::createFSMState() {
    EntityRole::createFSMState();
    // The fleeing death state is not built yet; until it is, a Dead request answers Invalid.
    addCombatStates(nullptr);
}
