/*
 * Lets a hit interrupt an avatar's run before the shared run rules are asked, and follows each
 * local move with a report to Lua.
 */
#include "entities/states/AvatarRunState.h"

#include "core/lua/LuaCallCmd.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "entities/Role.h"
#include "entities/data/RoleData.h"
#include "entities/move/SyncHelper.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/animation/Animator.h"
#include "presentation/animation/AnimatorWidget.h"

bool AvatarRunState::Allow(BaseState& next, const std::shared_ptr<FSMArgs>& data) {
    if (next.ActionFlag() == StateFlagsString::BeAttack()) return true;
    return allowRunRules(next, data);
}

void AvatarRunState::executeRun(engine::Vector3 target, float speed, bool lerpTurn) {
    baseMove(target, speed, lerpTurn);
    // The position is read after baseMove was called, and the target is the same one that the move
    // received.
    if (Role* role = OwnerRole()) SyncHelper::SendMove(role->ID(), role->Position(), target);
}
