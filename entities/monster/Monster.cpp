#include "entities/monster/Monster.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/MathHelper.h"
#include "entities/states/BeAttackState.h"
#include "entities/states/BuffState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/MonsterAttackState.h"
#include "entities/states/MonsterDeadState.h"
#include "entities/states/StateFlagsString.h"
#include "presentation/effects/RoleEffectType.h"

Monster::Monster() : _lastMoveTarget(MathHelper::Invalid3) {}

void Monster::LastMoveTarget(engine::Vector3 target) {
    if (MathHelper::IsInvalid(target) || MathHelper::IsInvalid(_lastMoveTarget)) _lastMoveTarget = target;
}

void Monster::SyncPosition(engine::Vector3 point) {
    VelaLuaCallMgr::callThreeFloat(LuaCallCmd::MonsterPositionSyncMsg, id_, point.x, point.y, point.z);
}

void Monster::doInitilize() {
    setDefaultState();
    AddRoleEffect(static_cast<int32_t>(RoleEffectType::FadeIn), {kFadeInSeconds});
}

void Monster::createFSMState() {
    EntityRole::createFSMState();
    addCombatStates(std::make_shared<MonsterDeadState>());
}

void Monster::addCombatStates(std::shared_ptr<BaseState> dead) {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<BeAttackState>());
    fsm->AddState(std::make_shared<BuffState>());
    fsm->AddState(std::make_shared<MonsterAttackState>());
    if (dead) fsm->AddState(std::move(dead));
    fsm->AddState(std::make_shared<DestroyState>());
    // Replaces the plain hit state: a monster's hit remembers a run for after the reaction.
    fsm->AddState(std::make_shared<MonsterBeAttackState>());
}

// A knock-back ends a leg as a mover arrival too: the hit state hears of it first (its reaction
// may end there), and a way point or the interrupted run is taken only once the role has left
// the hit. Without a record nothing is run, but a stored target is still forgotten and the
// current state hears of the arrival, so the monster is never left waiting in Run.
void Monster::OnMoveReached(bool success) {
    FSMWidget* fsm = FSM();
    BaseState* state = fsm ? fsm->CurrentState() : nullptr;
    bool told = false;
    if (state && fsm->CurrentStateFlag == StateFlagsString::BeAttack()) {
        state->OnMoveReached(success);
        told = true;
        fsm = FSM();
        if (!fsm || fsm->CurrentStateFlag == StateFlagsString::BeAttack()) return;
        if (cachePath_.empty() && MathHelper::IsInvalid(_lastMoveTarget)) return;
    }
    std::shared_ptr<RoleData> record = Data();
    if (!cachePath_.empty()) {
        if (record) {
            engine::Vector3 next = cachePath_.front();
            cachePath_.pop_front();
            TransFSM(StateFlags::Run, FSMArgs::create({next, record->MoveSpeed, true}));
            return;
        }
        _lastMoveTarget = MathHelper::Invalid3;
    } else if (!MathHelper::IsInvalid(_lastMoveTarget)) {
        engine::Vector3 resume = _lastMoveTarget;
        _lastMoveTarget = MathHelper::Invalid3;
        if (record) TransFSM(StateFlags::Run, FSMArgs::create({resume, record->MoveSpeed, true}));
        return;
    }
    if (told) return;
    fsm = FSM();
    if (BaseState* current = fsm ? fsm->CurrentState() : nullptr) current->OnMoveReached(success);
}
