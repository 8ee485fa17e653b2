#include "entities/monster/AltarEntity.h"

#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"

void AltarEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    // The altar's death state (AltarDeadState) is not built yet; a Dead request answers Invalid.
    fsm->AddState(std::make_shared<DestroyState>());
}
