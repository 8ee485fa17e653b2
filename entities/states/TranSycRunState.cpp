/*
 * Adds a position sync to the base move, sending the owner's position as read after the move has
 * been started.
 */
#include "entities/states/TranSycRunState.h"

#include "entities/Role.h"
#include "entities/move/SyncHelper.h"

void TranSycRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    RunState::executeRun(target, speed, lerpTurn);
    if (Role* role = OwnerRole()) SyncHelper::SyncPosition(role->ID(), role->Position(), target);
}
