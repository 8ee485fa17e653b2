/*
 * Ties a role to its master and builds the trigger volume for those that need one. The master is
 * looked up in the registry on each call and not cached, so the answer follows roles as they come
 * and go.
 */
#include "entities/CallEntity.h"

#include "entities/EntityRole.h"
#include "entities/registry/EntityMgr.h"

#include <algorithm>

#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/GameObject.h"

EntityRole* CallEntity::Master() const {
    std::shared_ptr<RoleData> record = Data();
    if (!record) return nullptr;
    return EntityMgr::Roles().GetRole<EntityRole>(record->MasterId);
}

void CallEntity::initilized() {
    // Runs ahead of the base, so what an override prepares for the master is in place when
    // initialisation starts.
    initMaster();
    Role::initilized();
}

engine::Collider* CallEntity::addTriggerCollider(float extraReach) {
    engine::GameObject* own = gameObject();
    if (!own) return nullptr;
    if (auto* cc = own->GetComponent<engine::CharacterController>()) cc->SetEnabled(false);
    std::shared_ptr<RoleData> record = Data();
    const ModelInfo* row = record ? record->Model().get() : nullptr;
    const ModelInfo zero;
    if (!row) row = &zero;
    const float height = row->height;
    engine::Collider* collider = nullptr;
    if (static_cast<int32_t>(row->colliderType) == 3) {
        auto* box = own->AddComponent<engine::BoxCollider>();
        // The floor of 0.5 applies to each side separately: reach 0.1, volume 0.3 and width 0.6
        // give 0.5 by 0.7.
        box->SetSize({std::max(extraReach + row->volume, 0.5f), height, std::max(extraReach + row->width, 0.5f)});
        collider = box;
    } else {
        auto* capsule = own->AddComponent<engine::CapsuleCollider>();
        capsule->SetRadius(std::max(extraReach + row->volume, 0.5f));
        capsule->SetHeight(height);
        collider = capsule;
    }
    // Half the height puts the base of the volume at the object's origin: a box of height 2 spans
    // y from 0 to 2.
    collider->SetCenter({0, height / 2, 0});
    collider->SetIsTrigger(true);
    // An existing rigid body is reused; with gravity off it does not pull the object down.
    auto* body = own->GetComponent<engine::Rigidbody>();
    if (!body) body = own->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    return collider;
}
