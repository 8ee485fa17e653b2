/*
 * Registers the idle and run states on the entity's state machine, or nothing when there is none.
 */
#include "entities/vehicle/NetTruckEntity.h"

#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"

void NetTruckEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
}
