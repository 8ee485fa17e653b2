/*
 * Gives a role a simple collider in place of its character controller, and gives a model load an
 * object that is never null. Add removes the controller first, then decides from what remains
 * whether to keep a collider or build one from the model row.
 */
#include "entities/npc/NpcPointCollider.h"

#include <algorithm>
#include <cmath>

#include "entities/Role.h"
#include "entities/states/ActionFrameEvent.h"
#include "platform/engine/Log.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/tables/ModelInfo.h"

namespace NpcPointCollider {

engine::Collider* Add(Role& role, const std::string& kind) {
    engine::GameObject* object = role.gameObject();
    if (!object) return nullptr;
    bool destroyed = false;
    // At once, not at the frame's end: the controller must not be taken for the NPC's collider.
    if (engine::CharacterController* cc = object->GetComponent<engine::CharacterController>()) {
        engine::Object::DestroyImmediate(cc);
        destroyed = true;
    }
    engine::Collider* collider = object->GetComponent<engine::Collider>();
    std::shared_ptr<RoleData> record = role.Data();
    const ModelInfo* row = record ? record->Model().get() : nullptr;
    if (!row) {
        engine::Debug::LogError(kind + " ::: Data.ID = " + std::to_string(record ? record->ID : role.ID()) +
                                " Data.Skin = " + std::to_string(record ? record->SkinId : 0) + " not found");
        // The controller is already gone by now, so a role that had no other collider gets null
        // and callers must check for it.
        return collider;
    }
    // Removing a controller forces a new collider even if another was found. A repeated call finds
    // no controller and returns the existing collider, so they do not pile up.
    if (!destroyed && collider) return collider;
    // A height of 2 puts the centre at y = 1, so the shape stands on the object's origin instead
    // of sinking half into the ground.
    const engine::Vector3 centre{0, row->height / 2, 0};
    // The fraction is dropped before the comparison: 3.7 makes a box, 2.9 a capsule.
    if (static_cast<int32_t>(std::trunc(row->colliderType)) == 3) {
        auto* box = object->AddComponent<engine::BoxCollider>();
        // The floor keeps thin rows touchable: volume 0.2, height 2 and width 1.2 give a box of
        // 0.5 by 2 by 1.2.
        box->SetSize({std::max(row->volume, 0.5f), row->height, std::max(row->width, 0.5f)});
        box->SetCenter(centre);
        return box;
    }
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    // Here the floor applies to a radius, so the narrowest capsule is 1 across, twice the
    // narrowest box.
    capsule->SetRadius(std::max(row->volume, 0.5f));
    capsule->SetHeight(row->height);
    capsule->SetCenter(centre);
    return capsule;
}

engine::GameObject* PrepareModel(engine::GameObject* object) {
    if (!object) object = engine::GameObject::Create();
    if (!object->GetComponent<ActionFrameEvent>()) object->AddComponent<ActionFrameEvent>();
    return object;
}

}  // namespace NpcPointCollider
