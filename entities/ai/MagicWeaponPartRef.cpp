/*
 * Finds the live part again from its owner's id and its kind, giving null when a step fails.
 */
#include "entities/ai/MagicWeaponPartRef.h"

#include "entities/PartEntity.h"
#include "entities/registry/EntityMgr.h"
#include "presentation/parts/MagicWeaponPart.h"

MagicWeaponPartRef::MagicWeaponPartRef(const MagicWeaponPart& part)
    : ownerId_(part.OwnerID()), flag_(part.partFlag()), key_(&part) {}

MagicWeaponPart* MagicWeaponPartRef::get() const {
    if (!key_) return nullptr;
    auto* owner = dynamic_cast<PartEntity*>(EntityMgr::Roles().GetRole(ownerId_));
    if (!owner) return nullptr;
    RolePartBase* part = owner->GetPart(flag_);
    // A new part of the same kind at another address is refused here.
    if (static_cast<const void*>(part) != key_) return nullptr;
    return dynamic_cast<MagicWeaponPart*>(part);
}
