/*
 * Ties the part kinds to their classes through a single maker function handed to RolePartFactory,
 * and undoes that on quit together with the shared transparent material.
 */
#include "presentation/parts/RoleParts.h"

#include "entities/PartEntity.h"
#include "presentation/parts/MagicWeaponPart.h"
#include "presentation/parts/MountPart.h"
#include "presentation/parts/RenderCacheHelper.h"
#include "presentation/parts/RolePartFactory.h"
#include "presentation/parts/WeaponPart.h"
#include "presentation/parts/WingPart.h"

void RoleParts::Install() {
    RolePartFactory::SetMaker([](PartFlags flag, PartEntity& owner) -> std::shared_ptr<RolePartBase> {
        switch (flag) {
            case PartFlags::Mount: return std::make_shared<MountPart>(&owner);
            case PartFlags::MagicWeapon: return std::make_shared<MagicWeaponPart>(&owner);
            case PartFlags::Guard: return std::make_shared<GuardPart>(&owner);
            case PartFlags::Wing: return std::make_shared<WingPart>(&owner);
            case PartFlags::Weapon: return std::make_shared<WeaponPart>(&owner);
            // None, Body and Board end here, and the factory passes the null on to the entity.
            default: return nullptr;
        }
    });
}

void RoleParts::Uninstall() {
    // A null maker empties the stored function, so later Create calls give null.
    RolePartFactory::SetMaker(nullptr);
    RenderCacheHelper::Release();
}
