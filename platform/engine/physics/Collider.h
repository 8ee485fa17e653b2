#pragma once
// Base of the physics shapes. An enabled collider on an active object is part of its
// engine's physics world; its layer is its scene object's layer. Shapes are given in the
// object's local space (center, sizes) and follow its transform. Main thread.
#include "platform/engine/math/Bounds.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/scene/Component.h"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // The shape's centre in local space (mesh colliders ignore it).
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c) { center_ = c; }

    // World-space box around the shape.
    virtual Bounds bounds() const = 0;
    // The nearest hit of a unit-direction ray within maxDistance; false for a miss or a ray
    // that starts inside a solid shape.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // The point of the shape nearest to p, when it lies within maxDistance of p. A point inside
    // a solid shape is its own nearest point (distance 0); a mesh is a surface only.
    virtual bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDeserialize(const json::Value& fields) override;
    // Fills a hit found by a shape test.
    void Fill(RaycastHit& hit, const Ray& ray, float distance, Vector3 normal) const;

private:
    friend class PhysicsWorld;
    bool isTrigger_ = false;
    Vector3 center_;
    size_t worldSlot_ = static_cast<size_t>(-1);
    int32_t worldLayer_ = -1;  // the layer list it is filed in
};

}  // namespace engine
