#include "entities/Robot.h"

#include <memory>

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/RobotAttackState.h"
#include "entities/states/RobotRunState.h"
// The death, merge and crawl states join the set once they are built.
#if __has_include("entities/states/DestroyDeadState.h")
#include "entities/states/DestroyDeadState.h"
#define NOX_HAS_DESTROY_DEAD_STATE 1
#endif
#if __has_include("entities/states/MergeState.h")
#include "entities/states/MergeState.h"
#define NOX_HAS_MERGE_STATE 1
#endif
#if __has_include("entities/states/CrawlState.h") && __has_include("entities/states/CrawlIdleState.h")
#include "entities/states/CrawlIdleState.h"
#include "entities/states/CrawlState.h"
#define NOX_HAS_CRAWL_STATES 1
#endif

void Robot::SyncPosition(engine::Vector3 position) {
    VelaLuaCallMgr::call(LuaCallCmd::MonsterPositionSyncMsg, engine::Variant(id_), engine::Variant(position.x),
                         engine::Variant(position.y), engine::Variant(position.z));
}

void Robot::OnMoveReached(bool success) {
    EntityRole::OnMoveReached(success);
    if (success) doLookAtId();
}

void Robot::createFSMState() {
    EntityRole::createFSMState();
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<RobotRunState>());
    fsm->AddState(std::make_shared<BuffState>());
    fsm->AddState(std::make_shared<BeAttackState>());
    fsm->AddState(std::make_shared<RobotAttackState>());
#ifdef NOX_HAS_DESTROY_DEAD_STATE
    fsm->AddState(std::make_shared<DestroyDeadState>());
#endif
#ifdef NOX_HAS_MERGE_STATE
    fsm->AddState(std::make_shared<MergeState>());
#endif
    fsm->AddState(std::make_shared<DestroyState>());
#ifdef NOX_HAS_CRAWL_STATES
    fsm->AddState(std::make_shared<CrawlState>());
    fsm->AddState(std::make_shared<CrawlIdleState>());
#endif
}
