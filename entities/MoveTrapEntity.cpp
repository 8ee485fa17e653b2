/*
 * Extends a trap with a synchronised run state and matching cleanup.
 */
#include "entities/MoveTrapEntity.h"

#include "entities/move/SyncHelper.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/TranSycRunState.h"

void MoveTrapEntity::createFSMState() {
    TrapEntity::createFSMState();
    // Comes after the base call because it replaces the Run added there.
    if (FSMWidget* fsm = FSM()) fsm->AddState(std::make_shared<TranSycRunState>());
}

void MoveTrapEntity::Dispose() {
    if (isDispose_) return;
    SyncHelper::RemoveCache(id_);
    TrapEntity::Dispose();
}
