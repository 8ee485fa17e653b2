/*
 * Flies a model to a point or after a role and reports contacts and arrival to the scripts.
 * buildRole adds the mover and the trigger collider; goToTargetPos and goToTarget then hand the
 * flight to the mover with the record's MoveSpeed, or 0 without a record. Arrival comes back
 * through OnMoveReached and contacts through OnTriggerEnter, and both need the record for the id
 * they report.
 */
#include "entities/BulletEntity.h"

#include "core/config/RuntimeSetting.h"
#include "core/lua/VelaLuaCallMgr.h"
#include "core/scene/LayerHelper.h"
#include "entities/move/BulletMoveWidget.h"
#include "entities/registry/EntityMgr.h"
#include "entities/states/ActionFrameEvent.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "resources/pools/ModelLoader.h"

void BulletEntity::Kick(engine::Vector3 target) { SetPosition(target); }

void BulletEntity::goToTargetPos(engine::Vector3 target) {
    std::shared_ptr<RoleData> record = Data();
    if (IMove* mover = TheMove()) mover->MoveTo(target, record ? record->MoveSpeed : 0.0f, true, false);
}

void BulletEntity::goToTarget(int64_t roleId) {
    if (!EntityMgr::Roles().GetRole(roleId)) {
        OnMoveReached(false);
        return;
    }
    // The mover gets a pointer to this member, so the id must be set before MoveTo, and tracker_
    // must live as long as the mover may read it.
    tracker_.SetRoleId(roleId);
    std::shared_ptr<RoleData> record = Data();
    if (IMove* mover = TheMove()) mover->MoveTo(&tracker_, record ? record->MoveSpeed : 0.0f, true);
}

void BulletEntity::OnMoveReached(bool success) {
    if (std::shared_ptr<RoleData> record = Data())
        VelaLuaCallMgr::callLongBool(LuaCallCmd::onMoveReached, record->ID, success);
}

void BulletEntity::SetActive(bool active) {
    // Unlike the actor's version this switches the model only; the mover and the trigger collider
    // sit on the entity's own object and are not touched.
    if (engine::GameObject* model = Body()) model->SetActive(active);
}

void BulletEntity::loadRole(int32_t modelId, const VelaBundle::PoolObjHandler& handler) {
    VelaBundle::ModelLoader::Load(modelId, handler, false, VelaBundle::PoolType::UseTime, VelaBundle::PoolUseType::Effect,
                                  RuntimeSetting::IsSimqualityDevice() ? 2 : 5, 1);
}

void BulletEntity::onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) {
    // The pose is reset and the frame event component ensured before the base handling. The base
    // is called in every case, so it also hears of failed loads and of loads that end after
    // disposal.
    if (object && !isDispose_) {
        object->transform()->SetLocalRotation(engine::Quaternion::identity());
        object->transform()->SetLocalPosition(engine::Vector3{});
        if (!object->GetComponent<ActionFrameEvent>()) object->AddComponent<ActionFrameEvent>();
    }
    CallEntity::onLoadRoleComplate(name, success, object);
}

void BulletEntity::buildRole() {
    Entity::buildRole();  // the renderers only: no billboard, animator or state machine
    SetVisible(true);
    setMove();
    // With a reach of 0 the row's own sizes count, down to the 0.5 minimum: a volume of 0.2 still
    // gives 0.5.
    _collider = engine::Ref<engine::Collider>(addTriggerCollider(0));
}

void BulletEntity::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Trap()); }

void BulletEntity::setMove() {
    if (!gameObject()) return;
    BulletMoveWidget* mover = GetComponent<BulletMoveWidget>();
    // An existing mover is reused, so building again does not stack a second one. _move and
    // _moveComponent refer to the same object and must be set together.
    if (!mover) mover = gameObject()->AddComponent<BulletMoveWidget>();
    mover->SetAgent(this);
    _move = mover;
    _moveComponent = engine::Ref<engine::Component>(mover);
}

void BulletEntity::OnTriggerEnter(engine::Collider* other) {
    // Contacts before initialisation are dropped, as are colliders whose object carries no Actor.
    if (!bInitilized_ || !other || !other->gameObject()) return;
    Actor* entity = other->gameObject()->GetComponent<Actor>();
    std::shared_ptr<RoleData> record = Data();
    if (!entity || !record) return;
    VelaLuaCallMgr::callLongLong(LuaCallCmd::onEntityEnterField, record->ID, entity->ID());
}
