// StaticEntity: the collision volume of a non-moving world object.
//
// addPointCollider, in order: a character controller the object carries (the role template
// may bring one) is destroyed at once, so that the collider lookup that follows cannot
// return it; _collider takes the object's own collider; without a model row the error is
// logged and nothing more happens; when a controller went or no collider was there, the
// row's shape is added; the collider is then a trigger, so it reports contacts and blocks
// nothing. The sizes are read once from the row: a row that changes later does not resize a
// collider already made.
#include "entities/statics/StaticEntity.h"

#include <algorithm>
#include <string>

#include "core/config/AppConfig.h"
#include "entities/registry/RolesPool.h"
#include "entities/states/ActionFrameEvent.h"
#include "resources/pools/PoolMgr.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/tables/ModelInfo.h"

std::shared_ptr<RoleData> StaticEntity::Data() const { return RolesPool::FindRecord(id_, this); }

bool StaticEntity::IsInitBillboard() const {
    const AppConfig* config = AppConfig::Instance();
    return config && config->isdevelop;
}

engine::Collider* StaticEntity::TheCollider() const { return _collider.get(); }

const ModelInfo* StaticEntity::modelRow() const {
    std::shared_ptr<RoleData> record = Data();
    return record && record->Model() ? record->Model().get() : nullptr;
}

void StaticEntity::logMissingRow() const {
    std::shared_ptr<RoleData> record = Data();
    const int64_t id = record ? record->ID : id_;
    const int32_t skin = record ? record->SkinId : 0;
    engine::Debug::LogError("StaticEnitiy ::: Data.ID = " + std::to_string(id) + " Data.Skin = " + std::to_string(skin) +
                            " not found");
}

bool StaticEntity::dropControllerTakeCollider() {
    engine::GameObject* own = gameObject();
    bool removed = false;
    if (auto* cc = own->GetComponent<engine::CharacterController>()) {
        engine::Object::DestroyImmediate(cc);
        removed = true;
    }
    _collider = engine::Ref<engine::Collider>(own->GetComponent<engine::Collider>());
    return removed;
}

void StaticEntity::addRowCollider(const ModelInfo& row) {
    if (static_cast<int32_t>(row.colliderType) == 3)
        addBoxCollider();
    else
        addCapsuleCollider();
}

void StaticEntity::addPointCollider() {
    const bool removed = dropControllerTakeCollider();
    const ModelInfo* row = modelRow();
    if (!row) {
        logMissingRow();
        return;
    }
    if (removed || !_collider) addRowCollider(*row);
    if (engine::Collider* c = _collider.get()) c->SetIsTrigger(true);
}

void StaticEntity::addCapsuleCollider() {
    const ModelInfo* row = modelRow();
    if (!row) return;
    auto* capsule = gameObject()->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(std::max(row->volume, 0.01f));
    capsule->SetHeight(row->height);
    capsule->SetCenter(engine::Vector3{0, row->height / 2, 0});
    _collider = engine::Ref<engine::Collider>(capsule);
}

void StaticEntity::addBoxCollider() {
    const ModelInfo* row = modelRow();
    if (!row) return;
    auto* box = gameObject()->AddComponent<engine::BoxCollider>();
    box->SetSize(engine::Vector3{std::max(row->volume, 0.5f), row->height, std::max(row->width, 0.5f)});
    box->SetCenter(engine::Vector3{0, row->height / 2, 0});
    _collider = engine::Ref<engine::Collider>(box);
}

void StaticEntity::ChangeBody(int32_t modelId) {
    std::shared_ptr<RoleData> record = Data();
    if (!record) {
        engine::Debug::LogError("StaticEntity.ChangeBody: entity " + std::to_string(id_) + " has no record");
        return;
    }
    record->FashionId = modelId;
    record->ChangModel(record->FashionId >= 1 ? record->FashionId : record->SkinId);
    if (record->Model()) reloadRole(record->Model()->ID, nullptr);
}

void StaticEntity::buildRole() {
    Entity::buildRole();
    if (IsInitBillboard()) setBillboard();
    addPointCollider();
}

void StaticEntity::spawnWithStandIn(engine::GameObject* object) {
    isLoad_ = false;
    if (isDispose_) {
        VelaBundle::PoolMgr::Destroy(object);
        return;
    }
    if (!object) object = engine::GameObject::Create(std::to_string(id_) + "_empty");
    if (!object->GetComponent<ActionFrameEvent>()) object->AddComponent<ActionFrameEvent>();
    onRoleSpawned(object);
}

Entity* StaticEntity::entityOf(engine::Collider* other) {
    if (!other || !other->gameObject()) return nullptr;
    return other->gameObject()->GetComponent<Entity>();
}

bool StaticEntity::passIgnore(int64_t& ignoreId, int64_t otherId) {
    if (ignoreId == kNoIgnore || ignoreId != otherId) return true;
    ignoreId = kNoIgnore;
    return false;
}

int64_t StaticEntity::reportId() const {
    std::shared_ptr<RoleData> record = Data();
    return record ? record->ID : id_;
}
