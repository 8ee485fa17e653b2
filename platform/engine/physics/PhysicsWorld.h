#pragma once
// One engine's physics state: its active colliders, the layer collision matrix and the
// gravity, and the ray queries over them. Queries test every collider whose layer is in the
// mask, after a bounding-box rejection. Main thread.
#include <cstdint>
#include <vector>

#include "platform/engine/math/Vector.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Collider;
struct Ray;

class PhysicsWorld {
public:
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

    void Add(Collider& collider);
    void Remove(Collider& collider);
    size_t colliderCount() const { return colliders_.size(); }

    bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) const;

    // Layer pairs are unordered; a layer with itself is allowed. Layers outside 0-31 are
    // refused with an error.
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;

    // Trigger contacts, once per fixed step: a pair of colliders on two objects, at least one of
    // them a trigger, on layers that collide, whose world boxes overlap is in contact. A pair
    // that comes into contact raises OnTriggerEnter on the enabled behaviours of both objects,
    // one that leaves it OnTriggerExit. A collider that is disabled or destroyed leaves its
    // contacts without an exit, as in the engine. Boxes stand in for the exact shapes.
    void StepTriggers();
    size_t triggerContactCount() const { return contacts_.size(); }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g) { gravity_ = g; }
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool v) { queriesHitTriggers_ = v; }
    bool queriesHitBackfaces() const { return queriesHitBackfaces_; }
    void SetQueriesHitBackfaces(bool v) { queriesHitBackfaces_ = v; }

private:
    template <class Fn>
    void ForEachCandidate(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, Fn fn) const;

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    static void Raise(Collider& self, Collider& other, bool enter);

    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;
    std::vector<Contact> current_;  // reused by StepTriggers
    uint32_t ignore_[32] = {};  // bit b of ignore_[a]: layers a and b do not collide
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    bool queriesHitBackfaces_ = false;
};

}  // namespace engine
