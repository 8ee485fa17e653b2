/*
 * Puts a fighting state set, position reports to Lua and a turn on arrival on top of the entity
 * role. Arrival and state creation both run the base version first and then add the robot's own
 * step.
 */
#include "entities/Robot.h"

#include <memory>

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RobotAttackState.h"
#include "entities/states/RobotRunState.h"
#include "entities/states/CrawlState.h"
#include "entities/states/DeadState.h"
#include "entities/states/MergeState.h"

void Robot::SyncPosition(engine::Vector3 position) {
    VelaLuaCallMgr::call(LuaCallCmd::MonsterPositionSyncMsg, engine::Variant(id_), engine::Variant(position.x),
                         engine::Variant(position.y), engine::Variant(position.z));
}

void Robot::OnMoveReached(bool success) {
    EntityRole::OnMoveReached(success);
    // After a failed move the look-at request is not acted on here.
    if (success) doLookAtId();
}

void Robot::createFSMState() {
    // The base must go first: RobotRunState, added later, takes the place of the RunState already
    // registered.
    EntityRole::createFSMState();
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<RobotRunState>());
    fsm->AddState(std::make_shared<BuffState>());
    fsm->AddState(std::make_shared<BeAttackState>());
    fsm->AddState(std::make_shared<RobotAttackState>());
    fsm->AddState(std::make_shared<DestroyDeadState>());
    fsm->AddState(std::make_shared<MergeState>());
    fsm->AddState(std::make_shared<DestroyState>());
    fsm->AddState(std::make_shared<CrawlState>());
    fsm->AddState(std::make_shared<CrawlIdleState>());
}
