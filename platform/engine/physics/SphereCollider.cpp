/*
 * Answers bounds, ray and nearest-point queries for a sphere directly in world space. Each query
 * derives the centre and radius through WorldShape, so this class keeps no world values to
 * refresh.
 */
#include "platform/engine/physics/SphereCollider.h"

#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

void SphereCollider::WorldShape(Vector3& c, float& r) const {
    c = transform()->TransformPoint(center());
    Vector3 s = transform()->lossyScale();
    // Absolute values keep the radius from going negative on mirrored objects: radius 0.5 with
    // scale (1,-4,2) gives 2.
    r = std::fabs(radius_) * std::fmax(std::fabs(s.x), std::fmax(std::fabs(s.y), std::fabs(s.z)));
}

Bounds SphereCollider::bounds() const {
    Vector3 c;
    float r;
    WorldShape(c, r);
    return Bounds(c, Vector3::one() * (2 * r));
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 c;
    float r;
    WorldShape(c, r);
    Vector3 oc = ray.origin - c;
    float b = Vector3::Dot(oc, ray.direction);
    float cc = Vector3::Dot(oc, oc) - r * r;
    // A start exactly on the surface counts as inside too.
    if (cc <= 0) return false;  // starts inside
    float disc = b * b - cc;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    Fill(hit, ray, t, ray.GetPoint(t) - c);
    return true;
}

bool SphereCollider::ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const {
    Vector3 c;
    float r;
    WorldShape(c, r);
    Vector3 d = p - c;
    float len = d.magnitude();
    // Points inside are their own nearest point. Returning here also means len is above zero in
    // the division below.
    if (len <= r) {
        closest = p;
        return true;
    }
    if (len - r > maxDistance) return false;
    closest = c + d * (r / len);
    return true;
}

void SphereCollider::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    radius_ = json::ReadFloat(fields, "radius", radius_);
}

}  // namespace engine
