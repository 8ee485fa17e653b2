#pragma once
// A gatherable object (role type 9), made through the entity queue: its record lives in the
// queued-entity registry. Its collider is a trigger; the model row is needed only when a
// collider has to be made (a capsule of radius at least 0.5). Main thread.
#include "entities/statics/StaticEntity.h"

class GatherEntity : public StaticEntity {
public:
    std::shared_ptr<RoleData> Data() const override;
    void onLoadRoleComplate(const std::string& name, bool success, engine::GameObject* object) override;
    // As the static entity's, except: a collider already there is made a trigger even
    // without a model row; without a row and without a collider nothing is made and nothing
    // is logged.
    void addPointCollider() override;
    // The static entity's capsule with a radius of at least 0.5.
    void addCapsuleCollider() override;
};
