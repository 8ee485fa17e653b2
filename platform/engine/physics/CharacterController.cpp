/*
 * Moves an upright capsule through the physics world by sphere casts and answers queries against
 * that same capsule. Move works on a local position: it slides horizontally with the lowest sphere
 * raised by the step offset, then settles down or rises, and writes the transform once at the end.
 * The touched sides gather in flags_ along the way, and the grounded state and velocity are
 * derived from the result.
 */
#include "platform/engine/physics/CharacterController.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/JsonFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/ShapeMath.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {
// A single NaN or infinity would carry through the sums into the object's position, so Move tests
// for it first.
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void CharacterController::Shape(Vector3 position, Vector3& bottom, Vector3& top) const {
    float half = std::fmax(height_ * 0.5f - radius_, 0.0f);
    Vector3 c = position + center();
    bottom = c - Vector3::up() * half;
    top = c + Vector3::up() * half;
}

Bounds CharacterController::bounds() const {
    Vector3 a, b;
    Shape(transform()->position(), a, b);
    Bounds box(a, Vector3::zero());
    box.Encapsulate(b);
    box.Expand(2 * radius_);
    return box;
}

bool CharacterController::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!detectCollisions_) return false;
    Vector3 a, b, n;
    float t;
    Shape(transform()->position(), a, b);
    if (!RayEntersCapsule(ray.origin, ray.direction, a, b, radius_, maxDistance, t, n)) return false;
    Fill(hit, ray, t, n);
    return true;
}

bool CharacterController::ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const {
    if (!detectCollisions_) return false;
    Vector3 a, b;
    Shape(transform()->position(), a, b);
    Vector3 axisPoint = ClosestOnSegment(p, a, b);
    Vector3 d = p - axisPoint;
    float len = d.magnitude();
    if (len <= radius_) {
        closest = p;
        return true;
    }
    if (len - radius_ > maxDistance) return false;
    closest = axisPoint + d * (radius_ / len);
    return true;
}

bool CharacterController::SweepColumn(Vector3 position, float lo, float hi, Vector3 dir, float distance, int32_t mask,
                                      RaycastHit& hit) const {
    const PhysicsWorld& world = Engine::Current()->physics();
    // Spheres no farther apart than the radius cover the column between them.
    float span = std::fmax(hi - lo, 0.0f);
    // Radius 0.5 and a span of 1 give 3 spheres, at lo, lo + 0.5 and hi. The 0.05 floor keeps the
    // count finite for a zero radius.
    int32_t count = 1 + static_cast<int32_t>(std::ceil(span / std::fmax(radius_, 0.05f)));
    bool found = false;
    for (int32_t i = 0; i < count; ++i) {
        float y = count == 1 ? lo : lo + span * static_cast<float>(i) / static_cast<float>(count - 1);
        RaycastHit h;
        // Once something is hit, later spheres are cast only as far as that hit, since a farther
        // one could not win.
        if (world.SphereCast(position + Vector3::up() * y, radius_, dir, found ? hit.distance : distance, mask,
                             QueryTriggerInteraction::Ignore, h, this, true) &&
            (!found || h.distance < hit.distance)) {
            hit = h;
            found = true;
        }
    }
    return found;
}

CollisionFlags CharacterController::Move(Vector3 motion) {
    // Cleared before the early returns, so a refused call reports None; grounded_ and velocity_
    // keep their last values then.
    flags_ = CollisionFlags::None;
    Engine* engine = Engine::Current();
    if (!engine || !isActiveAndEnabled()) return flags_;
    if (!Finite(motion)) {
        Debug::LogError("CharacterController.Move: the motion is not finite; the controller stays where it is");
        return flags_;
    }
    Transform* t = transform();
    const Vector3 start = t->position();
    Vector3 pos = start;
    const int32_t mask = engine->physics().CollisionMaskOf(gameObject()->layer());
    const float half = std::fmax(height_ * 0.5f - radius_, 0.0f);
    const float bottomY = center().y - half, topY = center().y + half;
    const float lift = stepOffset_;

    // Horizontal: the capsule, its lowest sphere lifted by lift, slides along what it meets.
    auto horizontal = [&](float columnLift) {
        Vector3 remaining(motion.x, 0, motion.z);
        for (int iteration = 0; iteration < 3 && remaining.sqrMagnitude() > 1e-12f; ++iteration) {
            float distance = remaining.magnitude();
            Vector3 dir = remaining / distance;
            RaycastHit hit;
            // The fmin keeps the raised lower end from passing the top sphere when the step offset
            // is larger than the column.
            if (!SweepColumn(pos, std::fmin(bottomY + columnLift, topY), topY, dir, distance, mask, hit)) {
                pos += remaining;
                break;
            }
            // Stops kRestGap short of the surface; the fmax prevents a step backwards when the hit
            // is nearer than that.
            float moved = std::fmax(hit.distance - kRestGap, 0.0f);
            pos += dir * moved;
            flags_ = flags_ | CollisionFlags::Sides;
            Vector3 rest = dir * (distance - moved);
            Vector3 n(hit.normal.x, 0, hit.normal.z);
            // A normal that points straight up or down gives no horizontal direction to slide
            // along.
            if (n.sqrMagnitude() < 1e-12f) break;
            n = n.normalized();
            // Takes out the part of the rest that runs into the surface. Rest (1, 0, 0) against
            // normal (-0.71, 0, 0.71) leaves (0.5, 0, 0.5).
            remaining = rest - n * Vector3::Dot(rest, n);
            remaining.y = 0;
        }
    };
    // Vertical, downwards: the lowest sphere from the lifted height down by the lift and the
    // fall. Returns false for a climb onto a surface steeper than the slope limit.
    auto downwards = [&](float fromLift, bool mayRefuse) {
        float reach = fromLift - motion.y;
        Vector3 from = pos + Vector3::up() * (bottomY + fromLift);
        RaycastHit hit;
        if (reach > 0 && engine->physics().SphereCast(from, radius_, Vector3::down(), reach, mask,
                                                      QueryTriggerInteraction::Ignore, hit, this, true)) {
            // The sweep starts fromLift above pos, so the height change is the lift less the
            // distance fallen. With a lift of 0.3, a hit at 0.151 climbs 0.15, one at 0.301 stays
            // level and one at 0.401 drops 0.1.
            float rise = fromLift - std::fmax(hit.distance - kRestGap, 0.0f);
            // Only a climb can be refused, so going down onto a steep face still lands. At 45
            // degrees the normal's y must be about 0.707 or more; the 1e-4 lets a slope right at
            // the limit pass.
            if (mayRefuse && rise > kRestGap &&
                hit.normal.y < std::cos(slopeLimit_ * Mathf::Deg2Rad) - 1e-4f)
                return false;
            pos.y += rise;
            flags_ = flags_ | CollisionFlags::Below;
        } else {
            // The lift was never added to pos, so a miss applies just the fall.
            pos.y += motion.y;
        }
        return true;
    };

    horizontal(lift);
    if (motion.y <= 0) {
        if (!downwards(lift, lift > 0)) {
            // Only an edge or a steep face was under the lifted capsule: the move is made again
            // without the lift, so what is in the way blocks it.
            pos = start;
            flags_ = CollisionFlags::None;
            horizontal(0);
            // Without a lift the rise is at most zero, so the result needs no check.
            downwards(0, false);
        }
    } else {
        Vector3 from = pos + Vector3::up() * topY;
        RaycastHit hit;
        if (engine->physics().SphereCast(from, radius_, Vector3::up(), motion.y, mask, QueryTriggerInteraction::Ignore, hit,
                                         this, true)) {
            pos.y += std::fmax(hit.distance - kRestGap, 0.0f);
            flags_ = flags_ | CollisionFlags::Above;
        } else {
            pos.y += motion.y;
        }
    }

    t->SetPosition(pos);
    grounded_ = HasFlag(flags_, CollisionFlags::Below);
    float dt = Time::deltaTime();
    // Uses the displacement really made, so a blocked move reports less than was asked; a zero
    // frame time gives zero instead of a division by it.
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3::zero();
    return flags_;
}

void CharacterController::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    // The setters turn negative sizes in the data into 0.
    SetRadius(json::ReadFloat(fields, "radius", radius_));
    SetHeight(json::ReadFloat(fields, "height", height_));
    SetStepOffset(json::ReadFloat(fields, "stepOffset", stepOffset_));
    slopeLimit_ = json::ReadFloat(fields, "slopeLimit", slopeLimit_);
    skinWidth_ = json::ReadFloat(fields, "skinWidth", skinWidth_);
    detectCollisions_ = json::ReadBool(fields, "detectCollisions", detectCollisions_);
}

}  // namespace engine
