#pragma once
// The entity of every role type without a class of its own (and of plain static roles): a
// role (animator, state machine, mover, character controller) that reads its record from the
// registry that holds it, falling back to the other role registry (RolesPool::FindRecord).
// Main thread.
#include "entities/Role.h"

class EntityRole : public Role {
public:
    std::shared_ptr<RoleData> Data() const override;
};
