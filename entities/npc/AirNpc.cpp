/*
 * Sets up a flying NPC that has a point collider instead of the usual animator, state machine and
 * controller. Its layer is Teleporter unless Npc is asked for by name.
 */
#include "entities/npc/AirNpc.h"

#include "core/scene/LayerHelper.h"
#include "entities/npc/NpcPointCollider.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

void AirNpc::buildRole() {
    // Actor's build is called directly, so nothing that Npc or EntityRole would add on top of it
    // is made here.
    Actor::buildRole();
    Effect();
    addPointCollider();
}

void AirNpc::addPointCollider() {
    _collider = engine::Ref<engine::Collider>(NpcPointCollider::Add(*this, "AirNpc"));
}

void AirNpc::onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) {
    // A late model of a disposed NPC goes back to its pool as for every entity.
    if (isDispose_) return Entity::onLoadRoleComplate(name, success, object);
    isLoad_ = false;
    onRoleSpawned(NpcPointCollider::PrepareModel(object));
}

void AirNpc::setLayer() { LayerHelper::SetLayerRecursively(gameObject(), LayerHelper::Teleporter()); }

void AirNpc::ChangeLayer(int32_t layer) {
    if (layer == LayerHelper::Npc())
        LayerHelper::SetLayerRecursively(gameObject(), layer);
    else
        setLayer();
}

void AirNpc::SetBodyRotate(float angle) {
    // The yaw replaces the local rotation and clears pitch and roll: asking for 90 twice leaves
    // 90, not 180.
    if (engine::Transform* node = Transform()) node->SetLocalRotation(engine::Quaternion::Euler(engine::Vector3{0, angle, 0}));
}
