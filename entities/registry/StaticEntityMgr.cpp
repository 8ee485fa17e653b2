/*
 * The pool sits in a function-local static, so the first call builds it whatever the order of
 * static initialisation.
 */
#include "entities/registry/StaticEntityMgr.h"

const std::shared_ptr<RolesPool>& StaticEntityMgr::RolesShared() {
    static const std::shared_ptr<RolesPool> roles = std::make_shared<RolesPool>();
    return roles;
}
