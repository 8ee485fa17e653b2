/*
 * Passes the role type and the four record types to the type registry in a fixed order, with
 * RoleType ahead of the records.
 */
#include "entities/EntityTypes.h"

#include "core/data/TypeRegistry.h"
#include "entities/data/AttackData.h"
#include "entities/data/BeAttackData.h"
#include "entities/data/BuffStateData.h"
#include "entities/data/RoleData.h"
#include "entities/data/RoleType.h"

void RegisterEntityTypes(VelaUtils::TypeRegistry& registry) {
    registry.Register<RoleType>();
    registry.Register<RoleData>();
    registry.Register<AttackData>();
    registry.Register<BeAttackData>();
    registry.Register<BuffStateData>();
}
