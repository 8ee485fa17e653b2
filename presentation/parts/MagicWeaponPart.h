#pragma once
// The magic-weapon part (and the guard, a kind of magic weapon): a companion that floats at a
// bind point of its master and is steered by its MagicWeaponAI. These are the operations the AI
// uses. Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"
#include "presentation/parts/RolePartBase.h"

class EntityRole;

class MagicWeaponPart : public RolePartBase {
public:
    PartFlags partFlag() const override { return PartFlags::MagicWeapon; }
    // The owner's role id.
    virtual int64_t OwnerID() const = 0;
    // The part's world position.
    virtual engine::Vector3 Position() const = 0;
    // The world position of its bind point on the master.
    virtual engine::Vector3 BelongPoint() const = 0;
    // The owner as an entity role, looked up by id; null when gone.
    virtual EntityRole* Master() const = 0;
    virtual void SetPosition(engine::Vector3 point) = 0;
    // Moves by the fraction speed x frame time (clamped to [0, 1]) towards the bind point and
    // takes the bind point's rotation.
    virtual void MoveForward(float speed) = 0;
    virtual void onMasterAttack(int64_t /*skillGUID*/) {}
};
