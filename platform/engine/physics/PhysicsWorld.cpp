// Colliders register while enabled and active; each remembers its slot, so removal is a
// swap with the last entry. Queries visit all registered colliders in order: layer and
// trigger filters first, then the world bounding box, then the exact shape test.
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {
bool ValidLayer(int32_t l) { return l >= 0 && l < 32; }

// The ray's entry distance into the box, or false. A ray starting inside enters at 0.
bool RayHitsBox(const Bounds& b, const Ray& ray, float maxDistance) {
    float t;
    return b.IntersectRay(ray, t) && t <= maxDistance;
}
}  // namespace

void PhysicsWorld::Add(Collider& c) {
    if (c.worldSlot_ < colliders_.size() && colliders_[c.worldSlot_] == &c) return;
    c.worldSlot_ = colliders_.size();
    colliders_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    size_t slot = c.worldSlot_;
    if (slot >= colliders_.size() || colliders_[slot] != &c) return;
    colliders_[slot] = colliders_.back();
    colliders_[slot]->worldSlot_ = slot;
    colliders_.pop_back();
    c.worldSlot_ = static_cast<size_t>(-1);
}

template <class Fn>
void PhysicsWorld::ForEachCandidate(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                                    Fn fn) const {
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    for (Collider* c : colliders_) {
        GameObject* go = c->gameObject();
        int32_t layer = go->layer();
        if (!ValidLayer(layer) || !(mask & (1u << layer))) continue;
        if (c->isTrigger() && !hitTriggers) continue;
        if (!RayHitsBox(c->bounds(), ray, maxDistance)) continue;
        fn(*c);
    }
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) const {
    bool found = false;
    float best = maxDistance;
    ForEachCandidate(ray, maxDistance, layerMask, triggers, [&](const Collider& c) {
        RaycastHit h;
        if (c.Raycast(ray, best, h) && (!found || h.distance < best)) {
            hit = h;
            best = h.distance;
            found = true;
        }
    });
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers) const {
    std::vector<RaycastHit> hits;
    ForEachCandidate(ray, maxDistance, layerMask, triggers, [&](const Collider& c) {
        RaycastHit h;
        if (c.Raycast(ray, maxDistance, h)) hits.push_back(h);
    });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

void PhysicsWorld::IgnoreLayerCollision(int32_t a, int32_t b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31 (got " + std::to_string(a) + ", " +
                        std::to_string(b) + ")");
        return;
    }
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int32_t a, int32_t b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (ignore_[a] >> b) & 1u;
}

}  // namespace engine
