#pragma once
// Another player as this client sees it: the entity role with the player state set (Idle,
// Run, Sit, Buff, BeAttack, SkillAttack as PlayerSkillAttackState, Dead, Revive, AnyMotion,
// Jump, Merge, Crawl, CrawlIdle), a controller of radius 0.7, masks that reach its pet, and
// attacks that its pet follows. The base of the main player. Main thread.
#include "entities/EntityRole.h"

class NetPlayer : public EntityRole {
public:
    float getColliderBox() const override { return 0.7f; }

    // The main player's pet (the role registered under the record's PetId); null for every
    // other player and without a record.
    DynamicEntity* PetEntity() const;

    // The actor's mask, then the same on the role under the record's PetId.
    void SetBodyMask(bool masked) override;
    void SetBodyMaskAll(bool masked) override;
    // Lua command 4 / 5 with (role id, skill GUID).
    void onAttack(int64_t skillGUID) override;
    void onAttackComplete(int64_t skillGUID) override;

protected:
    // The thirteen player states in the order above (the part entity's set is not used).
    void createFSMState() override;
    // The role under the record's PetId, for any player.
    DynamicEntity* petRole() const;
};
