/*
 * Adds a run state to the GPU NPC's idle one and reports arrivals to Lua.
 */
#include "entities/npc/GpuPatrolNpc.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/CpuRunState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RunState.h"

void GpuPatrolNpc::createFSMState() {
    GpuNpc::createFSMState();
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    // This is the same test GpuNpc uses for idling, so both states suit the same kind of
    // animation.
    if (HasGpuPlayer())
        fsm->AddState(std::make_shared<CpuRunState>());
    else
        fsm->AddState(std::make_shared<RunState>());
}

void GpuPatrolNpc::OnMoveReached(bool success) {
    GpuNpc::OnMoveReached(success);
    if (std::shared_ptr<RoleData> record = Data()) VelaLuaCallMgr::callLongBool(LuaCallCmd::onMoveReached, record->ID, success);
}
