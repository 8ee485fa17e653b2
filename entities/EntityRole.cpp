#include "entities/EntityRole.h"

#include "entities/registry/RolesPool.h"

std::shared_ptr<RoleData> EntityRole::Data() const { return RolesPool::FindRecord(id_, this); }
