#pragma once
// A sphere of `radius` around `center`; the radius scales with the largest axis of the
// object's world scale.
#include "platform/engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const override;

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    void WorldShape(Vector3& c, float& r) const;
    float radius_ = 0.5f;
};

}  // namespace engine
