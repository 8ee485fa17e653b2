/*
 * Looks the role up by id on every call, so no pointer to it is kept between calls.
 */
#include "entities/move/RoleTracker.h"

#include "entities/Actor.h"
#include "entities/registry/EntityMgr.h"

engine::Vector3 RoleTracker::Position() const {
    // last_ is mutable so that this const read can refresh it.
    if (Actor* role = EntityMgr::Roles().GetRole(roleId_)) last_ = role->Position();
    return last_;
}

float RoleTracker::HartOffectY() const {
    Actor* role = EntityMgr::Roles().GetRole(roleId_);
    return role ? role->HartOffectY() : 0.0f;
}

float RoleTracker::HartOffectZ() const {
    Actor* role = EntityMgr::Roles().GetRole(roleId_);
    return role ? role->HartOffectZ() : 0.0f;
}
