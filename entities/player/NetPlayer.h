#pragma once
// Another player as this client sees it: the entity role with the player state set (Idle,
// Run, Sit, Buff, BeAttack, SkillAttack as PlayerSkillAttackState, Dead, Revive, AnyMotion,
// Jump, Merge, Crawl, CrawlIdle), a controller of radius 0.7, masks that reach its pet, and
// attacks that the main player's pet and the magic weapon follow. The base of the main player. Main thread.
#include "entities/EntityRole.h"

class MagicWeaponPart;
class Pet;

class NetPlayer : public EntityRole {
public:
    float getColliderBox() const override { return 0.7f; }

    // The main player's pet (the Pet registered under the record's PetId); null for every
    // other player, without a record and when that role is no Pet.
    Pet* PetEntity() const;

    // The part under MagicWeapon / Guard when it is a magic weapon (a guard is a kind of magic
    // weapon); null otherwise.
    MagicWeaponPart* MagicWeaponPartEntity() const;
    MagicWeaponPart* GuardPartEntity() const;
    // Shows or hides that part's object; nothing when the part or its object is missing.
    void SetMagicWeaponActive(bool active);
    void SetGuardActive(bool active);

    // The actor's mask, then the same on the role under the record's PetId; the magic weapon
    // and the guard are hidden while masked and shown when not.
    void SetBodyMask(bool masked) override;
    void SetBodyMaskAll(bool masked) override;
    // Lua command 4 with (role id, skill GUID) and the weapon part's, then the pet (PetEntity)
    // and the magic weapon follow their master's attack.
    void onAttack(int64_t skillGUID) override;
    // Lua command 5 and the weapon part's, then the pet hears the attack ended.
    void onAttackComplete(int64_t skillGUID) override;

protected:
    // A MountPart, a MagicWeaponPart, a GuardPart, a WingPart and a WeaponPart, in this order:
    // one part per kind, made once (the entity role's set is not made first, so no part is
    // replaced without being given back).
    void CreateParts() override;
    void setPartActive(PartFlags flag, bool active);
    // The thirteen player states in the order above (the part entity's set is not used).
    void createFSMState() override;
    // The role under the record's PetId, for any player.
    DynamicEntity* petRole() const;
};
