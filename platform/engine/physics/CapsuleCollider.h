#pragma once
// A capsule of `radius` and total `height` (caps included) along a local axis (direction
// 0 = x, 1 = y, 2 = z) through `center`. The height scales with that axis of the object's
// world scale, the radius with the larger of the other two.
#include "platform/engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h; }
    int32_t direction() const { return direction_; }
    // Values outside 0-2 are ignored.
    void SetDirection(int32_t axis) {
        if (axis >= 0 && axis <= 2) direction_ = axis;
    }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const override;

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    // The segment between the cap centres and the world radius.
    void WorldShape(Vector3& a, Vector3& b, float& r) const;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int32_t direction_ = 1;
};

}  // namespace engine
