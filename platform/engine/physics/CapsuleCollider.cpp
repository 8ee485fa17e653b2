#include "platform/engine/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/engine/JsonFields.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    if (len2 < 1e-12f) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

// Nearest t >= 0 where the ray meets the sphere, or false.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    Vector3 oc = o - c;
    float b = Vector3::Dot(oc, d);
    float cc = Vector3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}
}  // namespace

void CapsuleCollider::WorldShape(Vector3& a, Vector3& b, float& r) const {
    Vector3 s = transform()->lossyScale();
    float axisScale = std::fabs(s[direction_]);
    float radiusScale = 0;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) radiusScale = std::fmax(radiusScale, std::fabs(s[i]));
    r = std::fabs(radius_) * radiusScale;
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
    Vector3 pa, pb;
    float r;
    WorldShape(pa, pb, r);
    const Vector3 o = ray.origin, d = ray.direction;
    if ((o - ClosestOnSegment(o, pa, pb)).sqrMagnitude() <= r * r) return false;  // starts inside

    float best = -1;
    Vector3 ba = pb - pa, oa = o - pa;
    float baba = Vector3::Dot(ba, ba);
    if (baba > 1e-12f) {
        // The side: the infinite cylinder around the segment, kept between the cap centres.
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        float a = baba - bard * bard;
        float b = baba * Vector3::Dot(d, oa) - baoa * bard;
        float c = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        if (a > 1e-12f && h >= 0) {
            float t = (-b - std::sqrt(h)) / a;
            float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    for (Vector3 cap : {pa, pb}) {
        float t;
        if (RaySphere(o, d, cap, r, t) && (best < 0 || t < best)) best = t;
    }
    if (best < 0 || best > maxDistance) return false;
    Vector3 p = ray.GetPoint(best);
    Fill(hit, ray, best, p - ClosestOnSegment(p, pa, pb));
    return true;
}

void CapsuleCollider::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    radius_ = json::ReadFloat(fields, "radius", radius_);
    height_ = json::ReadFloat(fields, "height", height_);
    SetDirection(static_cast<int32_t>(json::ReadInt(fields, "direction", direction_)));
}

}  // namespace engine
