/*
 * Adds a move report to the base run; the base executeRun ignores lerpTurn, so robots move without
 * turn smoothing whatever was requested.
 */
#include "entities/states/RobotRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

void RobotRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    RunState::executeRun(target, speed, lerpTurn);
    if (Role* role = OwnerRole()) SyncHelper::SendMove(role->ID(), role->Position(), target);
}
