/*
 * Lets an NPC walk as well as idle, and tells Lua how each move ended.
 */
#include "entities/npc/PatrolNpc.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"

void PatrolNpc::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
}

void PatrolNpc::OnMoveReached(bool success) {
    // The base handles the arrival first, so whatever the script does in reply comes after that
    // and not before it.
    Npc::OnMoveReached(success);
    if (std::shared_ptr<RoleData> record = Data()) VelaLuaCallMgr::callLongBool(LuaCallCmd::onMoveReached, record->ID, success);
}
