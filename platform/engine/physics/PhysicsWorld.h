#pragma once
// One engine's physics state: its active colliders, the layer collision matrix and the
// gravity, and the ray, sphere-cast and overlap queries over them. Colliders are kept in one
// list per layer, so a query visits only the layers of its mask; within them it tests every
// collider after a bounding-box rejection. Main thread.
#include <cstdint>
#include <span>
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
    // Moves a registered collider to the list of its object's current layer.
    void Refile(Collider& collider);
    size_t colliderCount() const { return count_; }

    bool Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit& hit) const;
    // Every hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) const;
    // The nearest hits, nearest first, written into the caller's buffer (at most its length);
    // returns how many were written. Allocates nothing.
    int32_t RaycastNonAlloc(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                            std::span<RaycastHit> results) const;

    // The first collider a sphere of radius meets when moved from origin along the unit
    // direction within maxDistance. Colliders the sphere already overlaps at the start are
    // not reported (as the engine's sphere cast), unless blockAtStart, which reports them at
    // distance 0 (the character controller's sweeps). ignore, and every collider on its object or
    // its object's descendants (a controller's own model), is left out of the search. The
    // hit's point is the contact point and its normal points from it towards the sphere.
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                    QueryTriggerInteraction triggers, RaycastHit& hit, const Collider* ignore = nullptr,
                    bool blockAtStart = false) const;
    // The colliders a sphere touches, appended to out in layer order; returns how many.
    size_t OverlapSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers,
                         std::vector<Collider*>& out, const Collider* ignore = nullptr) const;
    bool CheckSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers,
                     const Collider* ignore = nullptr) const;

    // Layer pairs are unordered; a layer with itself is allowed. Layers outside 0-31 are
    // refused with an error.
    void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) const;
    // The layers that collide with a layer under the matrix.
    int32_t CollisionMaskOf(int32_t layer) const;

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
    // Calls fn(collider) for each enabled collider on the mask's layers that passes the
    // trigger filter and whose box meets the query box (boxTest).
    template <class BoxTest, class Fn>
    void ForEachCandidate(int32_t layerMask, QueryTriggerInteraction triggers, BoxTest boxTest, Fn fn) const;

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;
    };
    static void Raise(Collider& self, Collider& other, bool enter);

    std::vector<Collider*> layers_[32];
    std::vector<Collider*> unlayered_;  // objects whose layer is outside 0-31: never queried
    size_t count_ = 0;
    std::vector<Contact> contacts_;
    std::vector<Contact> current_;    // reused by StepTriggers
    std::vector<Collider*> stepped_;  // reused by StepTriggers: the colliders on layers 0-31
    uint32_t ignore_[32] = {};  // bit b of ignore_[a]: layers a and b do not collide
    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    bool queriesHitBackfaces_ = false;
};

}  // namespace engine
