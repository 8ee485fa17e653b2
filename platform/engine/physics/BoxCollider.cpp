/*
 * Answers box queries by taking the ray or point into the object's local space, where the box is
 * axis-aligned, and bringing the result back to world space. Distance limits and returned
 * distances stay in world units.
 */
#include "platform/engine/physics/BoxCollider.h"

#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/physics/ShapeMath.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

Bounds BoxCollider::bounds() const { return TransformBounds(Bounds(center(), size_), transform()->localToWorldMatrix()); }

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    LocalRay local(ray, transform()->localToWorldMatrix());
    Vector3 half = size_ * 0.5f;
    float t;
    Vector3 n;
    if (!RayEntersBox(local.origin, local.direction, center() - half, center() + half, maxDistance, t, n)) return false;
    Fill(hit, ray, t, local.WorldNormal(n));
    return true;
}

bool BoxCollider::ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const {
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    Vector3 local = toWorld.inverse().MultiplyPoint3x4(p);
    Vector3 lo = center() - size_ * 0.5f, hi = center() + size_ * 0.5f;
    // Clamps each axis to the box. A point inside is unchanged and so is its own nearest point;
    // with a box from -0.5 to 0.5, local (2, 0.1, 0) becomes (0.5, 0.1, 0).
    Vector3 clamped(std::fmin(std::fmax(local.x, lo.x), hi.x), std::fmin(std::fmax(local.y, lo.y), hi.y),
                    std::fmin(std::fmax(local.z, lo.z), hi.z));
    Vector3 world = toWorld.MultiplyPoint3x4(clamped);
    if ((world - p).magnitude() > maxDistance) return false;
    closest = world;
    return true;
}

void BoxCollider::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    size_ = ReadVector3(json::Member(fields, "size"), size_);
}

}  // namespace engine
