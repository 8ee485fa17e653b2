/*
 * Finds the record by id in the role registry and builds a trigger collider that reads the model
 * row only when a shape has to be made.
 */
#include "entities/statics/GatherEntity.h"

#include <algorithm>

#include "entities/registry/EntityMgr.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/scene/GameObject.h"
#include "resources/tables/ModelInfo.h"

std::shared_ptr<RoleData> GatherEntity::Data() const { return EntityMgr::Roles().GetData(id_); }

void GatherEntity::onLoadRoleComplate(const std::string& /*name*/, bool /*success*/, engine::GameObject* object) {
    spawnWithStandIn(object);
}

void GatherEntity::addPointCollider() {
    const bool removed = dropControllerTakeCollider();
    // A destroyed controller forces a new shape even when another collider was found.
    if (removed || !_collider) {
        const ModelInfo* row = modelRow();
        if (!row) return;
        addRowCollider(*row);
    }
    if (engine::Collider* c = _collider.get()) c->SetIsTrigger(true);
}

void GatherEntity::addCapsuleCollider() {
    StaticEntity::addCapsuleCollider();
    const ModelInfo* row = modelRow();
    // Raises the base's 0.01 floor: a volume of 0.2 gives radius 0.5, while 0.8 stays 0.8.
    if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(_collider.get()); capsule && row)
        capsule->SetRadius(std::max(row->volume, 0.5f));
}
