/*
 * On arrival runs EntityRole's handling first, turns only on success, then reports either outcome
 * to Lua.
 */
#include "entities/EarlyRobot.h"

#include "core/lua/VelaLuaCallMgr.h"

void EarlyRobot::OnMoveReached(bool success) {
    EntityRole::OnMoveReached(success);
    if (success) doLookAtId();
    if (std::shared_ptr<RoleData> record = Data()) VelaLuaCallMgr::callLongBool(LuaCallCmd::onMoveReached, record->ID, success);
}
