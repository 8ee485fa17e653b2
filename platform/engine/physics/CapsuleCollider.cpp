/*
 * Reduces the capsule to a world-space segment and radius, built afresh from the transform for
 * each query, and runs the bounds, ray and nearest-point tests on that pair. Since the tests run
 * in world space, hit distances and normals need no conversion.
 */
#include "platform/engine/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/physics/ShapeMath.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

void CapsuleCollider::WorldShape(Vector3& a, Vector3& b, float& r) const {
    Vector3 s = transform()->lossyScale();
    float axisScale = std::fabs(s[direction_]);
    float radiusScale = 0;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) radiusScale = std::fmax(radiusScale, std::fabs(s[i]));
    r = std::fabs(radius_) * radiusScale;
    // The height includes both caps, so r comes off each half: height 2 and radius 0.5 at scale 1
    // give 0.5. A height below twice the radius gives 0, which leaves a sphere.
    float half = std::fmax(std::fabs(height_) * axisScale * 0.5f - r, 0.0f);
    Vector3 axis = Vector3::zero();
    axis[direction_] = 1;
    axis = transform()->TransformDirection(axis);
    Vector3 c = transform()->TransformPoint(center());
    a = c - axis * half;
    b = c + axis * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 a, b;
    float r;
    WorldShape(a, b, r);
    Bounds box(a, Vector3::zero());
    box.Encapsulate(b);
    box.Expand(2 * r);
    return box;
}

bool CapsuleCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    Vector3 pa, pb, n;
    float r, t;
    WorldShape(pa, pb, r);
    if (!RayEntersCapsule(ray.origin, ray.direction, pa, pb, r, maxDistance, t, n)) return false;
    Fill(hit, ray, t, n);
    return true;
}

bool CapsuleCollider::ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const {
    Vector3 a, b;
    float r;
    WorldShape(a, b, r);
    Vector3 axisPoint = ClosestOnSegment(p, a, b);
    Vector3 d = p - axisPoint;
    float len = d.magnitude();
    // Covers points inside, and also keeps len above zero for the division below.
    if (len <= r) {
        closest = p;
        return true;
    }
    if (len - r > maxDistance) return false;
    closest = axisPoint + d * (r / len);
    return true;
}

void CapsuleCollider::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    radius_ = json::ReadFloat(fields, "radius", radius_);
    height_ = json::ReadFloat(fields, "height", height_);
    // Goes through the setter so that a bad axis in the data cannot become an index into the scale
    // vector.
    SetDirection(static_cast<int32_t>(json::ReadInt(fields, "direction", direction_)));
}

}  // namespace engine
