#pragma once
// A box of `size` around `center`, in the object's local space (rotated and scaled with it).
#include "platform/engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s) { size_ = s; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const override;

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
