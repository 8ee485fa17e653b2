#pragma once
// The common base of roles that belong to another role, their master (the record's MasterId):
// bullets, traps, followers and pets. Main thread.
#include "entities/Role.h"

namespace engine {
class Collider;
}

class EntityRole;

class CallEntity : public Role {
public:
    // The entity role registered under the record's MasterId; null without a record or master.
    virtual EntityRole* Master() const;
    // initMaster, then the actor's initialisation.
    void initilized() override;

protected:
    CallEntity() = default;
    // The trigger volume of bullets and traps: any character controller on the entity's object
    // is switched off; a row colliderType of 3 gives a box of (max(reach + volume, 0.5),
    // height, max(reach + width, 0.5)), anything else a capsule of radius
    // max(reach + volume, 0.5) and that height; centred half way up, a trigger, with a rigid
    // body whose gravity is off. Without a row the sizes are those of a zero row.
    engine::Collider* addTriggerCollider(float extraReach);
    // Nothing here.
    virtual void initMaster() {}
};
