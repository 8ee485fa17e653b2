/*
 * Fills the state machine without calling the base version, which would add the states an altar
 * must lack, such as Run.
 */
#include "entities/monster/AltarEntity.h"

#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"

void AltarEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<AltarDeadState>());
    fsm->AddState(std::make_shared<DestroyState>());
}
