// Colliders register while enabled and active, in the list of their object's layer; each
// remembers its slot, so removal is a swap with the last entry. Queries visit the lists of
// the mask's layers in layer order: trigger filter first, then the world bounding box, then
// the exact shape test.
#include "platform/engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/GameObject.h"

namespace engine {
namespace {

// Whether c belongs to the body of the ignored collider: its object or a descendant (a character
// controller's own model and its colliders do not stop the controller).
bool OnBodyOf(const Collider& c, const Collider* ignore) {
    // With no collider to ignore this is false, so an ordinary cast filters nothing here.
    if (!ignore || !ignore->transform() || !c.transform()) return false;
    return c.transform()->IsChildOf(ignore->transform());
}
// Guards both the index into the 32 lists and the shifts by a layer number, which are undefined
// for 32 and above.
bool ValidLayer(int32_t l) { return l >= 0 && l < 32; }

// The ray's entry distance into the box, or false. A ray starting inside enters at 0.
bool RayHitsBox(const Bounds& b, const Ray& ray, float maxDistance) {
    float t;
    // t is read only after the box reports a hit. Callers pass their current reach, so a box
    // entered beyond it costs no shape test.
    return b.IntersectRay(ray, t) && t <= maxDistance;
}

constexpr float kContact = 1e-4f;   // a gap this small is a contact
constexpr int kMaxAdvance = 48;     // steps of the sphere cast's advance
}  // namespace

void PhysicsWorld::Add(Collider& c) {
    if (c.worldSlot_ != static_cast<size_t>(-1)) return;  // registered already
    int32_t layer = c.gameObject()->layer();
    std::vector<Collider*>& list = ValidLayer(layer) ? layers_[layer] : unlayered_;
    // The layer is stored with the slot because the object's layer may change while the collider
    // is registered; Remove must search the list it was put in, not the one its object names now.
    c.worldLayer_ = layer;
    c.worldSlot_ = list.size();
    list.push_back(&c);
    ++count_;
}

void PhysicsWorld::Remove(Collider& c) {
    size_t slot = c.worldSlot_;
    if (slot == static_cast<size_t>(-1)) return;
    std::vector<Collider*>& list = ValidLayer(c.worldLayer_) ? layers_[c.worldLayer_] : unlayered_;
    // A slot that doesn't hold this collider leaves the lists and the count untouched.
    if (slot >= list.size() || list[slot] != &c) return;
    // Removing A from [A, B, C] gives [C, B] with C's slot set to 0. When c is itself the last
    // entry it is written over itself, which is why its slot is cleared only after the move.
    list[slot] = list.back();
    list[slot]->worldSlot_ = slot;
    list.pop_back();
    c.worldSlot_ = static_cast<size_t>(-1);
    --count_;
}

// Tells the behaviours on self's object about other. It works on one side of a pair, so
// StepTriggers calls it twice with the arguments swapped.
void PhysicsWorld::Raise(Collider& self, Collider& other, bool enter) {
    GameObject* go = self.gameObject();
    if (!go || go->IsDestroyed()) return;
    // A copy: a handler may add or remove components.
    std::vector<Component*> targets;
    for (const auto& c : go->components())
        if (c && !c->IsDestroyed() && c->IsBehaviour() && c->isActiveAndEnabled()) targets.push_back(c.get());
    // Turns false once other is destroyed, so a handler that destroys it ends the calls for the
    // remaining behaviours.
    Ref<Collider> keep(&other);
    for (Component* c : targets) {
        if (c->IsDestroyed() || !keep) continue;
        // An exception from one handler is logged, and the other behaviours still get their call.
        try {
            if (enter) c->OnTriggerEnter(&other);
            else c->OnTriggerExit(&other);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

// Builds this step's contacts, compares them with the last step's, stores the new set and only
// then calls handlers: all exits first, then all enters. No handler runs while the lists are being
// walked.
void PhysicsWorld::StepTriggers() {
    current_.clear();
    stepped_.clear();
    // Unlayered colliders are not copied, so they never make a contact.
    for (const std::vector<Collider*>& list : layers_) stepped_.insert(stepped_.end(), list.begin(), list.end());
    for (size_t i = 0; i < stepped_.size(); ++i) {
        Collider* a = stepped_[i];
        if (!a->isTrigger() || a->IsDestroyed() || a->gameObject()->IsDestroyed()) continue;
        const Bounds ab = a->bounds();
        const int32_t la = a->gameObject()->layer();
        for (size_t j = 0; j < stepped_.size(); ++j) {
            Collider* b = stepped_[j];
            // Colliders on the same object never form a pair.
            if (b == a || b->gameObject() == a->gameObject() || b->IsDestroyed() || b->gameObject()->IsDestroyed())
                continue;
            // A pair of triggers is counted once, from the collider earlier in the list.
            if (b->isTrigger() && j < i) continue;
            const int32_t lb = b->gameObject()->layer();
            if (ValidLayer(la) && ValidLayer(lb) && GetIgnoreLayerCollision(la, lb)) continue;
            if (!ab.Intersects(b->bounds())) continue;
            current_.push_back({Ref<Collider>(a), Ref<Collider>(b)});
        }
    }
    // Order within a pair is ignored: two triggers can swap places in the lists between steps, as
    // removal and refiling reorder them, and must still count as the same contact.
    auto same = [](const Contact& x, const Contact& y) {
        return (x.trigger.get() == y.trigger.get() && x.other.get() == y.other.get()) ||
               (x.trigger.get() == y.other.get() && x.other.get() == y.trigger.get());
    };
    std::vector<Contact> left;
    for (const Contact& old : contacts_) {
        if (!old.trigger || !old.other) continue;  // destroyed: no exit
        // Disabled colliders have left the lists and would look like ended contacts, so the slot
        // tells the two cases apart.
        const bool registered =
            old.trigger->worldSlot_ != static_cast<size_t>(-1) && old.other->worldSlot_ != static_cast<size_t>(-1);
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
    // Swapped before any handler runs, so triggerContactCount already shows the new state to them.
    // The old contacts land in current_, which the next step clears.
    contacts_.swap(current_);
    for (const Contact& c : left)
        if (c.trigger && c.other) {
            Raise(*c.trigger, *c.other, false);
            // Checked again because the handlers of the first call may have destroyed either
            // collider.
            if (c.trigger && c.other) Raise(*c.other, *c.trigger, false);
        }
    for (const Contact& c : entered)
        if (c.trigger && c.other) {
            Raise(*c.trigger, *c.other, true);
            if (c.trigger && c.other) Raise(*c.other, *c.trigger, true);
        }
}

void PhysicsWorld::Refile(Collider& c) {
    if (c.worldSlot_ == static_cast<size_t>(-1)) return;  // not registered
    // Remove must come first: it uses the stored layer, and Add would return at once for a
    // collider that still has a slot.
    Remove(c);
    Add(c);
}

// boxTest runs just before fn for each collider, so it can read what earlier fn calls changed,
// such as a shrinking reach. fn must not add or remove colliders, as the live lists are being
// iterated.
template <class BoxTest, class Fn>
void PhysicsWorld::ForEachCandidate(int32_t layerMask, QueryTriggerInteraction triggers, BoxTest boxTest, Fn fn) const {
    bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                       (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
    const uint32_t mask = static_cast<uint32_t>(layerMask);
    for (int32_t layer = 0; layer < 32; ++layer) {
        if (!(mask & (1u << layer))) continue;
        for (Collider* c : layers_[layer]) {
            if (c->isTrigger() && !hitTriggers) continue;
            if (!boxTest(c->bounds())) continue;
            fn(*c);
        }
    }
}

// Each hit shortens the reach for the rest: after a hit at 12, a box entered at 20 is skipped
// without a shape test. On equal distances the first collider visited stays, and a hit exactly at
// maxDistance still counts while nothing has been found.
bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                           RaycastHit& hit) const {
    bool found = false;
    float best = maxDistance;
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return RayHitsBox(b, ray, best); },
        [&](const Collider& c) {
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
    // The reach stays at maxDistance here, since farther hits are wanted too. Each collider adds
    // at most one hit.
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return RayHitsBox(b, ray, maxDistance); },
        [&](const Collider& c) {
            RaycastHit h;
            if (c.Raycast(ray, maxDistance, h)) hits.push_back(h);
        });
    // Stable, so hits at equal distance keep the order they were visited in.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

int32_t PhysicsWorld::RaycastNonAlloc(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers,
                                      std::span<RaycastHit> results) const {
    if (results.empty()) return 0;
    size_t count = 0;
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return RayHitsBox(b, ray, maxDistance); },
        [&](const Collider& c) {
            RaycastHit h;
            if (!c.Raycast(ray, maxDistance, h)) return;
            // Insertion into the sorted buffer; a hit beyond a full buffer's last is dropped.
            size_t at = count;
            while (at > 0 && results[at - 1].distance > h.distance) --at;
            if (at >= results.size()) return;
            const size_t last = count < results.size() ? count : results.size() - 1;
            for (size_t i = last; i > at; --i) results[i] = results[i - 1];
            results[at] = h;
            if (count < results.size()) ++count;
        });
    return static_cast<int32_t>(count);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                              QueryTriggerInteraction triggers, RaycastHit& hit, const Collider* ignore,
                              bool blockAtStart) const {
    // The negated comparisons also refuse NaN. A distance of 0 is allowed and tests only the
    // starting position.
    if (!(radius >= 0) || !(maxDistance >= 0) || !std::isfinite(maxDistance) || direction.sqrMagnitude() < 1e-12f)
        return false;
    const Vector3 d = direction.normalized();
    Bounds swept(origin, Vector3::zero());
    swept.Encapsulate(origin + d * maxDistance);
    // Expand takes the growth of the whole size, hence twice the radius and contact gap: one share
    // for each side.
    swept.Expand(2 * radius + 2 * kContact);
    bool found = false;
    float best = maxDistance;
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return swept.Intersects(b); },
        [&](const Collider& c) {
            if (&c == ignore || OnBodyOf(c, ignore)) return;
            if (radius < 1e-3f) {
                // A sphere this small is a ray; the shape's own ray test gives its exact normal.
                RaycastHit h;
                // Passing best as the reach and comparing again keeps the nearest hit, as in
                // Raycast.
                if (c.Raycast(Ray(origin, d), best, h) && (!found || h.distance < best)) {
                    hit = h;
                    best = h.distance;
                    found = true;
                }
                return;
            }
            // Conservative advance: the gap to the shape is a distance the sphere can always
            // travel without touching it.
            float t = 0;
            Vector3 q;
            for (int i = 0; i < kMaxAdvance; ++i) {
                Vector3 center = origin + d * t;
                // The limit is the travel left plus the radius and contact gap. With best 10, t 4
                // and radius 0.5 it is about 6.5: a shape farther from the centre can't be touched
                // before best.
                if (!c.ClosestPoint(center, best - t + radius + kContact, q)) return;  // out of reach
                // For radius 0.5 and a wall 5 ahead, the first gap is 4.5, t becomes 4.5, the next
                // gap is 0 and the cast ends with distance 4.5. Slanted approaches take more,
                // shorter steps.
                float gap = (q - center).magnitude() - radius;
                if (gap <= kContact) {
                    // Only a true overlap is dropped. A sphere that merely touches at the start,
                    // with a gap from 0 to kContact, is reported at distance 0.
                    if (t == 0 && gap < 0 && !blockAtStart) return;  // overlapping at the start
                    break;
                }
                t += gap;
                if (t > best) return;
            }
            if (t > best || (found && t >= best)) return;
            Vector3 center = origin + d * t;
            Vector3 n = center - q;
            hit.point = q;
            // When the centre lies on the closest point there is no direction between them, so the
            // normal falls back to facing against the motion.
            hit.normal = n.sqrMagnitude() > 1e-12f ? n.normalized() : -d;
            hit.distance = t;
            hit.collider = Ref<Collider>(const_cast<Collider*>(&c));
            best = t;
            found = true;
        });
    return found;
}

size_t PhysicsWorld::OverlapSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers,
                                   std::vector<Collider*>& out, const Collider* ignore) const {
    // out may already hold colliders from the caller; only those appended here are counted.
    size_t before = out.size();
    if (!(radius >= 0)) return 0;
    Bounds box(center, Vector3::one() * (2 * radius));
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return box.Intersects(b); },
        [&](const Collider& c) {
            Vector3 q;
            // ClosestPoint does the exact test with the radius as its limit. ignore leaves out
            // that one collider only, not the rest of its body as in SphereCast.
            if (&c != ignore && c.ClosestPoint(center, radius, q)) out.push_back(const_cast<Collider*>(&c));
        });
    return out.size() - before;
}

bool PhysicsWorld::CheckSphere(Vector3 center, float radius, int32_t layerMask, QueryTriggerInteraction triggers,
                               const Collider* ignore) const {
    if (!(radius >= 0)) return false;
    Bounds box(center, Vector3::one() * (2 * radius));
    bool any = false;
    // The walk has no early exit; once any is set, the box test rejects every later collider, so
    // no further shape tests run.
    ForEachCandidate(
        layerMask, triggers, [&](const Bounds& b) { return !any && box.Intersects(b); },
        [&](const Collider& c) {
            Vector3 q;
            if (&c != ignore && c.ClosestPoint(center, radius, q)) any = true;
        });
    return any;
}

void PhysicsWorld::IgnoreLayerCollision(int32_t a, int32_t b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31 (got " + std::to_string(a) + ", " +
                        std::to_string(b) + ")");
        return;
    }
    if (ignore) {
        // Both halves are written to keep the matrix symmetric, so lookups read just one row.
        // Ignoring 3 and 5 sets bit 5 of row 3 and bit 3 of row 5.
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

int32_t PhysicsWorld::CollisionMaskOf(int32_t layer) const {
    if (!ValidLayer(layer)) return 0;
    // A layer with nothing ignored gives all 32 bits set, which is -1 as a signed value. The
    // result can be passed as a query's layerMask.
    return static_cast<int32_t>(~ignore_[layer]);
}

}  // namespace engine
