/*
 * Runs the base move and then reports it to the position sync, for owners that are a Role.
 */
#include "entities/states/TruckRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

void TruckRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    RunState::executeRun(target, speed, lerpTurn);
    // The move is started even when there is no Role; only the sync is skipped.
    if (Role* role = OwnerRole()) SyncHelper::SyncPosition(role->ID(), role->Position(), target);
}
