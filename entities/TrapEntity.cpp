// TrapEntity: who stepping in or out of a trap is told to the scripts.
//
// A contact is reported in exactly three cases, all about the main player (the registry's
// PlayerID): the main player itself touches the trap; the trap was placed by the main player
// and the other role is a monster (record type Monster 2) or a robot (Robot 23); the other role
// is an avatar (Avatar 26), a called role whose master is the main player. Other monster kinds
// (elite, escaping and so on) are not reported, as the scripts expect. Entering counts only
// once the trap is initialised; leaving counts at any time.
#include "entities/TrapEntity.h"

#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "entities/TrapEntityEffectWidget.h"
#include "entities/move/SimpleMoveWidget.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/ActionFrameEvent.h"
#include "entities/states/DeadState.h"
#include "entities/states/DestroyState.h"
#include "entities/states/FSMWidget.h"
#include "entities/states/TranIdleState.h"
#include "entities/states/TranRunState.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/pools/ModelLoader.h"

TrapEntityEffectWidget* TrapEntity::EffectWidget() const {
    return static_cast<TrapEntityEffectWidget*>(effectWidget.get());
}

void TrapEntity::setModelActive(bool active) {
    if (engine::GameObject* model = Body()) model->SetActive(active);
}

void TrapEntity::SetActive(bool active) { setModelActive(active); }

void TrapEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Trap()); }

void TrapEntity::SetPrefabMask() {
    if (isAllMask_) {
        SetAllMask();
        return;
    }
    setModelActive(!isMask_);
}

void TrapEntity::SetAllMask() {
    setModelActive(!isAllMask_);
    if (IActorBillboard* b = billboard()) b->SetBodyMaskAll(isAllMask_);
}

void TrapEntity::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::Level, VelaBundle::PoolUseType::Effect, 2,
                                  1);
}

void TrapEntity::onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) {
    if (isDispose_) {
        CallEntity::onLoadRoleComplate(name, success, object);
        return;
    }
    // A trap without a model still has its volume: an empty object stands in.
    if (!object) object = engine::GameObject::Create("trap_" + std::to_string(id_));
    if (!object->GetComponent<ActionFrameEvent>()) object->AddComponent<ActionFrameEvent>();
    CallEntity::onLoadRoleComplate(name, success, object);
    std::shared_ptr<RoleData> record = Data();
    engine::GameObject* model = Body();
    if (!record || !model || record->colliderAddSize <= 0) return;
    const float reach = record->colliderAddSize;
    float volume = record->Model() ? record->Model()->volume : 1.0f;
    if (volume <= 0) volume = kMinEffectVolume;
    auto* widget = model->GetComponent<TrapEntityEffectWidget>();
    if (!widget) widget = model->AddComponent<TrapEntityEffectWidget>();
    effectWidget = engine::Ref<engine::Component>(widget);
    widget->scaleObject((reach + volume) / volume);
}

void TrapEntity::buildRole() {
    Entity::buildRole();  // the renderers
    Effect();
    setBillboard();
    setFSM();
    setMove();
    std::shared_ptr<RoleData> record = Data();
    _collider = engine::Ref<engine::Collider>(addTriggerCollider(record ? record->colliderAddSize : 0));
    canShow = true;
    const ModelInfo* row = record ? record->Model().get() : nullptr;
    length = row ? row->volume : 0;
    hight = row ? row->height / 2 : 0;
    forward = Forward();
}

void TrapEntity::setMove() {
    if (!gameObject()) return;
    SimpleMoveWidget* mover = GetComponent<SimpleMoveWidget>();
    if (!mover) mover = gameObject()->AddComponent<SimpleMoveWidget>();
    mover->SetAgent(this);
    _move = mover;
    _moveComponent = engine::Ref<engine::Component>(mover);
}

void TrapEntity::createFSMState() {
    FSMWidget* fsm = FSM();
    if (!fsm) return;
    fsm->AddState(std::make_shared<TranIdleState>());
    fsm->AddState(std::make_shared<TranRunState>());
    fsm->AddState(std::make_shared<TrapDeadState>());
    fsm->AddState(std::make_shared<DestroyState>());
}

bool TrapEntity::reportsContact(const Actor& other) const {
    const int64_t player = EntityMgr::Roles().PlayerID;
    if (player == 0) return false;
    if (other.ID() == player) return true;
    std::shared_ptr<RoleData> otherRecord = other.Data();
    if (!otherRecord) return false;
    std::shared_ptr<RoleData> record = Data();
    const RoleType type = otherRecord->Type();
    if (record && record->MasterId == player && (type == RoleType::Monster || type == RoleType::Robot)) return true;
    return type == RoleType::Avatar && dynamic_cast<const CallEntity*>(&other) && otherRecord->MasterId == player;
}

void TrapEntity::OnTriggerEnter(engine::Collider* other) {
    if (!bInitilized_ || !other || !other->gameObject()) return;
    const Actor* entity = other->gameObject()->GetComponent<Actor>();
    std::shared_ptr<RoleData> record = Data();
    if (!entity || !record || !reportsContact(*entity)) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityEnterField, record->ID, entity->ID());
}

void TrapEntity::OnTriggerExit(engine::Collider* other) {
    if (!other || !other->gameObject()) return;
    const Actor* entity = other->gameObject()->GetComponent<Actor>();
    std::shared_ptr<RoleData> record = Data();
    if (!entity || !record || !reportsContact(*entity)) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityLeaveField, record->ID, entity->ID());
}

void TrapEntity::Dispose() {
    if (isDispose_) return;
    canShow = false;
    if (TrapEntityEffectWidget* widget = EffectWidget()) widget->resetScaler();
    effectWidget.Reset();
    CallEntity::Dispose();
}
