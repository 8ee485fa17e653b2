/*
 * Adds the local player's network and sound duties around the base run state, which still does the
 * moving.
 */
#include "entities/states/MainPlayerRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

void MainPlayerRunState::Execute(const std::shared_ptr<FSMArgs>& data) {
    RunState::Execute(data);
    if (Owner()) VelaLuaCallMgr::callInt(LuaCallCmd::stateVoidePlay, 1);
}

void MainPlayerRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    Role* role = OwnerRole();
    if (!role || role->HasMoveLockState()) return;
    RunState::executeRun(target, speed, lerpTurn);
    // Reached only once the lock check has passed, so a refused target is not sent; the base has
    // already been given the same target.
    SyncHelper::SyncPosition(role->ID(), role->Position(), target);
}

void MainPlayerRunState::Complete() {
    if (Owner()) VelaLuaCallMgr::call(LuaCallCmd::OnStopRunAudio);
    RunState::Complete();
}
