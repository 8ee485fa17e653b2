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

void PhysicsWorld::Raise(Collider& self, Collider& other, bool enter) {
    GameObject* go = self.gameObject();
    if (!go || go->IsDestroyed()) return;
    // A copy: a handler may add or remove components.
    std::vector<Component*> targets;
    for (const auto& c : go->components())
        if (c && !c->IsDestroyed() && c->IsBehaviour() && c->isActiveAndEnabled()) targets.push_back(c.get());
    Ref<Collider> keep(&other);
    for (Component* c : targets) {
        if (c->IsDestroyed() || !keep) continue;
        try {
            if (enter) c->OnTriggerEnter(&other);
            else c->OnTriggerExit(&other);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void PhysicsWorld::StepTriggers() {
    current_.clear();
    for (Collider* a : colliders_) {
        if (!a->isTrigger() || a->IsDestroyed() || a->gameObject()->IsDestroyed()) continue;
        const Bounds ab = a->bounds();
        const int32_t la = a->gameObject()->layer();
        for (Collider* b : colliders_) {
            if (b == a || b->gameObject() == a->gameObject() || b->IsDestroyed() || b->gameObject()->IsDestroyed())
                continue;
            // A pair of triggers is counted once, from the collider earlier in the list.
            if (b->isTrigger() && b->worldSlot_ < a->worldSlot_) continue;
            const int32_t lb = b->gameObject()->layer();
            if (ValidLayer(la) && ValidLayer(lb) && GetIgnoreLayerCollision(la, lb)) continue;
            if (!ab.Intersects(b->bounds())) continue;
            current_.push_back({Ref<Collider>(a), Ref<Collider>(b)});
        }
    }
    auto same = [](const Contact& x, const Contact& y) {
        return (x.trigger.get() == y.trigger.get() && x.other.get() == y.other.get()) ||
               (x.trigger.get() == y.other.get() && x.other.get() == y.trigger.get());
    };
    std::vector<Contact> left;
    for (const Contact& old : contacts_) {
        if (!old.trigger || !old.other) continue;  // destroyed: no exit
        const bool registered = old.trigger->worldSlot_ < colliders_.size() && old.other->worldSlot_ < colliders_.size();
        if (!registered) continue;  // disabled: no exit
        bool still = false;
        for (const Contact& now : current_) still = still || same(old, now);
        if (!still) left.push_back(old);
    }
    std::vector<Contact> entered;
    for (const Contact& now : current_) {
        bool known = false;
        for (const Contact& old : contacts_) known = known || same(old, now);
        if (!known) entered.push_back(now);
    }
    contacts_.swap(current_);
    for (const Contact& c : left)
        if (c.trigger && c.other) {
            Raise(*c.trigger, *c.other, false);
            if (c.trigger && c.other) Raise(*c.other, *c.trigger, false);
        }
    for (const Contact& c : entered)
        if (c.trigger && c.other) {
            Raise(*c.trigger, *c.other, true);
            if (c.trigger && c.other) Raise(*c.other, *c.trigger, true);
        }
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
