/*
 * Runs a role through scripted cut-scene moves. ActorMoveTo stores a completion and enters the run
 * state; OnMoveReached calls that completion when the move ends, whether or not it succeeded.
 */
#include "entities/CGActor.h"

#include "core/scene/LayerHelper.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/CGIdleState.h"
#include "entities/states/CGRunState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/SitState.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/pools/ModelLoader.h"

FSMChangeStatu CGActor::ActorMoveTo(engine::Vector3 target, const std::string& motionName, float speed,
                                    MoveComplete completion) {
    // Stored before the state change, so an arrival reported during TransFSM already finds it. A
    // new move replaces a pending completion without calling it.
    _moveCompleteAction = std::move(completion);
    return TransFSM(StateFlags::Run, FSMArgs::create({target, speed, true, motionName}));
}

void CGActor::OnMoveReached(bool success) {
    EntityRole::OnMoveReached(success);
    // The member is emptied before the call, so a completion that starts another ActorMoveTo does
    // not have its new callback wiped.
    MoveComplete done = std::move(_moveCompleteAction);
    _moveCompleteAction = nullptr;
    if (done) done();
}

void CGActor::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::None, VelaBundle::PoolUseType::Model,
                                  5, 1);
}

void CGActor::onRoleSpawned(engine::GameObject* object) {
    EntityRole::onRoleSpawned(object);
    if (engine::GameObject* body = Body()) LayerHelper::SetLayerRecursively(body, LayerHelper::CGRole());
}

void CGActor::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<CGIdleState>());
    fsm->AddState(std::make_shared<CGRunState>());
    fsm->AddState(std::make_shared<SitState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
}
