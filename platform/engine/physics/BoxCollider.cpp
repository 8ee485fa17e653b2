#include "platform/engine/physics/BoxCollider.h"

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

void BoxCollider::OnDeserialize(const json::Value& fields) {
    Collider::OnDeserialize(fields);
    size_ = ReadVector3(json::Member(fields, "size"), size_);
}

}  // namespace engine
