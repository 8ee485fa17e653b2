/*
 * Gives a moving entity its physical and visual components, drives it along way points and turns
 * incoming records into state changes. A navigation request fills the point queue, directly or
 * through the installed requester; each leg starts a run transition, and the mover's arrival
 * report takes the next point or goes to the current state. The mover, effect widget and
 * afterimage are held through references that show whether the component still lives, so they are
 * fetched or added again on demand. Disposal releases the effects and the afterimage before the
 * base entity goes.
 */
#include "entities/Role.h"

#include <algorithm>

#include "core/lua/VelaLuaCallMgr.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/move/MoveWidget.h"
#include "entities/move/SyncHelper.h"
#include "entities/registry/EntityMgr.h"
#include "entities/registry/RolesPool.h"
#include "entities/states/AnyMotionState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/IdleState.h"
#include "entities/states/RunState.h"
#include "entities/states/StateFlagsString.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/CharacterController.h"
#include "presentation/effects/GhostShadow.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/effects/RoleEffectWidget.h"

std::shared_ptr<RoleData> Role::Data() const { return RolesPool::FindRecord(id_, this); }

// ---- building ----

void Role::buildRole() {
    Effect();
    DynamicEntity::buildRole();
    setCharacterController();
    setGhostShadow();
}

GhostShadow* Role::Ghost() {
    if (_ghostShadow.IsLive()) return _ghostShadow.get();
    setGhostShadow();
    return _ghostShadow.get();
}

void Role::setGhostShadow() {
    engine::GameObject* own = gameObject();
    if (!own || own->IsDestroyed()) return;
    GhostShadow* ghost = own->GetComponent<GhostShadow>();
    // Only a newly added trail is initialised; one already on the object is taken as it is.
    if (!ghost) {
        ghost = own->AddComponent<GhostShadow>();
        ghost->Initilize();
    }
    _ghostShadow = engine::Ref<GhostShadow>(ghost);
}

void Role::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<IdleState>());
    fsm->AddState(std::make_shared<RunState>());
    fsm->AddState(std::make_shared<AnyMotionState>());
}

void Role::setDefaultState() { TransFSM(StateFlags::Idle); }

void Role::setCharacterController() {
    engine::CharacterController* cc = GetComponent<engine::CharacterController>();
    if (!cc) cc = gameObject()->AddComponent<engine::CharacterController>();
    _cc = engine::Ref<engine::CharacterController>(cc);
    std::shared_ptr<RoleData> record = Data();
    const ModelInfo* row = record ? record->Model().get() : nullptr;
    float radius = kDefaultRadius, height = kDefaultHeight;
    if (row) {
        radius = getColliderBox();
        height = row->height;
    } else {
        engine::Debug::LogWarning("Role " + std::to_string(id_) +
                                  ": no model row; the character controller keeps the default size");
    }
    cc->SetRadius(radius);
    cc->SetHeight(height);
    // The centre sits half way up so the controller stands on the object's origin: the default
    // height 2 gives centre y 1, covering 0 to 2.
    cc->SetCenter({0, height / 2, 0});
}

float Role::getColliderBox() const {
    std::shared_ptr<RoleData> record = Data();
    const ModelInfo* row = record ? record->Model().get() : nullptr;
    if (!row) return kDefaultRadius;
    // Half the height caps the radius, so the controller is never wider than it is tall. Height 2
    // with volume 0.4 gives 0.4; with volume 1.5 it gives 1.
    return std::min(row->height / 2, row->volume);
}

float Role::Volume() const {
    std::shared_ptr<RoleData> record = Data();
    return record && record->Model() ? record->Model()->volume : 0.0f;
}

engine::CharacterController* Role::CC() const { return _cc.get(); }

// ---- the mover ----

void Role::setMove() {
    if (!gameObject()) return;
    MoveWidget* mover = GetComponent<MoveWidget>();
    if (!mover) mover = gameObject()->AddComponent<MoveWidget>();
    mover->SetAgent(this);
    // Two views of one component: _move is a raw interface pointer that cannot tell when its
    // object is gone, so _moveComponent is kept beside it for that check. Set both together.
    _move = mover;
    _moveComponent = engine::Ref<engine::Component>(mover);
}

IMove* Role::TheMove() {
    // A destroyed mover leaves _move dangling, so it is cleared before setMove, which may return
    // early when there is no entity object.
    if (!_moveComponent) {
        _move = nullptr;
        setMove();
    }
    return _moveComponent ? _move : nullptr;
}

bool Role::IsInFly() {
    // Reads the fields instead of calling TheMove, so asking does not create a mover.
    IMove* mover = _moveComponent ? _move : nullptr;
    return mover && mover->IsInFly();
}

BaseState* Role::currentState() const {
    FSMWidget* fsm = FSM();
    return fsm ? fsm->CurrentState() : nullptr;
}

void Role::OnMoveInit() {
    if (BaseState* s = currentState()) s->OnMoveInit();
}
void Role::OnJumpInit() {
    if (BaseState* s = currentState()) s->OnJumpInit();
}
void Role::OnJumpReached() {
    if (BaseState* s = currentState()) s->OnJumpReached();
}
void Role::OnMoveUpdate() {
    if (BaseState* s = currentState()) s->OnMoveUpdate();
}
void Role::OnBreakMove() {
    if (BaseState* s = currentState()) s->OnBreakMove();
}

void Role::OnMoveReached(bool success) {
    // A hit's knock-back ends a leg too: the hit state hears of it first, so its reaction can
    // end, and the path goes on after that.
    FSMWidget* fsm = FSM();
    if (fsm && fsm->CurrentStateFlag == StateFlagsString::BeAttack()) {
        if (BaseState* s = currentState()) s->OnMoveReached(success);
        // The hit state has already been told, so stop here if no points remain or if it is still
        // the current state; queued points then stay for a later arrival. If the report ended the
        // hit, control falls through and the next leg starts.
        if (cachePath_.empty() || FSM()->CurrentStateFlag == StateFlagsString::BeAttack()) return;
    }
    // While points remain the current state is not told of the arrival, and the next leg starts
    // whatever the result of this one.
    if (!cachePath_.empty()) {
        engine::Vector3 next = cachePath_.front();
        cachePath_.pop_front();
        std::shared_ptr<RoleData> record = Data();
        TransRunFSM(FSMArgs::create({next, record ? record->MoveSpeed : 0.0f, true}));
        return;
    }
    if (BaseState* s = currentState()) s->OnMoveReached(success);
}

void Role::OnDodgeReached() {
    // The id 0 test keeps a role without an id from matching a PlayerID that is still 0. The
    // position is sent before Lua hears of the dodge.
    if (id_ != 0 && EntityMgr::Roles().PlayerID == id_ && positionSender_()) positionSender_()(*this);
    VelaLuaCallMgr::call(LuaCallCmd::OnDodgeState, engine::Variant(id_));
}

// ---- records into states ----

FSMChangeStatu Role::Attack(std::shared_ptr<AttackData> record) {
    return TransFSM(StateFlags::SkillAttack, FSMArgs::create({std::move(record)}));
}

FSMChangeStatu Role::DoBuffState(std::shared_ptr<BuffStateData> record) {
    return TransFSM(StateFlags::Buff, FSMArgs::create({std::move(record)}));
}

void Role::BeAttack(std::shared_ptr<BeAttackData> record) {
    if (!record) return;
    // Read before the next line moves the record away, which leaves the pointer null.
    _lastAttacker = record->Launther;
    TransFSM(StateFlags::BeAttack, FSMArgs::create({std::move(record)}));
}

FSMChangeStatu Role::BreakAttack() {
    FSMWidget* fsm = FSM();
    if (fsm && fsm->CurrentStateFlag == StateFlagsString::SkillAttack()) return TransFSM(StateFlags::Idle);
    return FSMChangeStatu::Fail;
}

void Role::onAttack(int64_t skillGUID) { VelaLuaCallMgr::callLongLong(LuaCallCmd::ReqOnAttack, id_, skillGUID); }
void Role::onAttackComplete(int64_t skillGUID) {
    VelaLuaCallMgr::callLongLong(LuaCallCmd::ReqOnAttackComplete, id_, skillGUID);
}
void Role::onBreakAttack(int64_t skillGUID) { VelaLuaCallMgr::callLongLong(LuaCallCmd::onBreakAttack, id_, skillGUID); }

bool Role::isAbleToEnemy() const {
    FSMWidget* fsm = FSM();
    // Without a state machine or a current state the role still counts as a valid enemy.
    if (!fsm || !fsm->CurrentState()) return true;
    return fsm->CurrentStateFlag != StateFlagsString::Dead();
}

void Role::LookAtByMotion(float yaw) {
    if (IMove* mover = TheMove()) mover->RotateTo(yaw, kLookTurnSpeed);
}

void Role::clearLookAtId() {
    lookAtId_ = 0;
    if (IMove* mover = TheMove()) mover->StopRotate();
}

// ---- way points ----

void Role::NavigateTo(engine::Vector3 target, bool useHighWay) { NavigateTo(target, NaviType::Normal, useHighWay); }

void Role::NavigateTo(engine::Vector3 target, NaviType type, bool useHighWay) {
    // The old route is dropped before the request, so an arrival that comes in before the answer
    // cannot continue along it.
    cachePath_.clear();
    _naviType = type;
    if (pathRequester_()) {
        pathRequester_()(*this, target, type, useHighWay);
        return;
    }
    // Without a requester the target becomes a one-point path, run straight to.
    PathRequestComplete({target});
}

void Role::PathRequestComplete(std::deque<engine::Vector3> points) {
    if (points.empty()) {
        // Leftover points must go first, or OnMoveReached would start running to one of them
        // instead of reporting the end of the move.
        cachePath_.clear();
        OnMoveReached(true);
        return;
    }
    cachePath_ = std::move(points);
    engine::Vector3 first = cachePath_.front();
    // The first point is taken out as it is started, so the queue holds only legs still to come.
    // With points A, B and C, A is run to now, two arrivals take B and C, and the third reaches
    // the current state.
    cachePath_.pop_front();
    std::shared_ptr<RoleData> record = Data();
    TransRunFSM(FSMArgs::create({first, record ? record->MoveSpeed : 0.0f, true}));
}

RoleEffectWidget* Role::Effect() {
    // The cast relies on _effect holding nothing but a RoleEffectWidget; this method is the only
    // place here that fills it.
    if (auto* widget = static_cast<RoleEffectWidget*>(_effect.get())) return widget;
    engine::GameObject* go = gameObject();
    if (!go || go->IsDestroyed()) return nullptr;
    RoleEffectWidget* widget = go->GetComponent<RoleEffectWidget>();
    if (!widget) widget = go->AddComponent<RoleEffectWidget>();
    // Also runs for a widget that was already on the object, unlike the afterimage's set-up.
    widget->Initilize();
    _effect = engine::Ref<engine::Component>(widget);
    return widget;
}

namespace {
// Wraps each float as an effect argument value, keeping the order.
std::shared_ptr<RoleEffectArgs> Boxed(const std::vector<float>& args) {
    return RoleEffectArgs::create(std::vector<RoleEffectArgs::Value>(args.begin(), args.end()));
}
}  // namespace

void Role::PlayRoleEffect(int32_t effectType, const std::vector<float>& args) {
    // Checked before Effect(), which could otherwise add a new widget to a role already disposed.
    if (isDispose_) return;
    if (RoleEffectWidget* widget = Effect()) widget->PlayEffect(static_cast<RoleEffectType>(effectType), Boxed(args));
}

void Role::AddRoleEffect(int32_t effectType, const std::vector<float>& args) {
    if (isDispose_) return;
    if (RoleEffectWidget* widget = Effect()) widget->AddEffect(static_cast<RoleEffectType>(effectType), Boxed(args));
}

void Role::Dispose() {
    if (isDispose_) return;
    cachePath_.clear();
    // A role that reported its moves leaves no sync entry behind.
    SyncHelper::RemoveCache(id_);
    if (GhostShadow* ghost = _ghostShadow.get()) ghost->Dispose();
    _ghostShadow.Reset();
    // Uses the stored reference rather than Effect(), so disposal does not create a widget just to
    // dispose it.
    if (auto* widget = static_cast<RoleEffectWidget*>(_effect.get())) widget->Dispose();
    _effect.Reset();
    DynamicEntity::Dispose();
}
