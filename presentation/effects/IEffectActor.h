#pragma once
// What an effect binds to: a role (Actor) or a bare scene node (EffectTransform). Main thread.
#include <cstdint>

#include "platform/engine/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class IEffectActor {
public:
    virtual ~IEffectActor() = default;
    // Role id of the actor (0 for a bare node).
    virtual int64_t ID() const = 0;
    // The actor has finished initialising (bone bindings wait for it).
    virtual bool Initilized() const = 0;
    // Facing direction.
    virtual engine::Vector3 Forward() const = 0;
    // Size factor of effects bound to this actor, and of selection effects.
    virtual float EffectScale() const = 0;
    virtual float SelectedScale() const = 0;
    // Height of the actor's billboard above its origin.
    virtual float BillBoardHight() const = 0;
    // The actor's node (parent of local bindings); null when gone.
    virtual engine::Transform* Transform() const = 0;
    // Starts the timed effect node of the actor's billboard for that many seconds.
    virtual void SetBillBoardSpeed(float seconds) = 0;
    // The actor's model object (searched for bones); null when it has none.
    virtual engine::GameObject* Prefab() const = 0;
};
