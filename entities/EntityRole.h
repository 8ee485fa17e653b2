#pragma once
// The entity of every role type without a class of its own (and of plain static roles): an
// actor that reads its record from the registry that holds it, falling back to the other
// role registry (RolesPool::FindRecord). The role behaviour of the dynamic entity classes
// joins it as those classes are built. Main thread.
#include "entities/Actor.h"

class EntityRole : public Actor {
public:
    std::shared_ptr<RoleData> Data() const override;
    // Roles may be taken as skill targets.
    bool isAbleToEnemy() const override { return true; }
};
