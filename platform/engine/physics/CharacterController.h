#pragma once
// The character controller: an upright capsule (radius, total height, centre in the object's
// space; the object's rotation and scale are not applied) that is moved only by Move. A move
// slides along what it meets, climbs what is at most stepOffset high, lands on what is below
// it and reports which sides it touched. It collides with the non-trigger colliders whose
// layers collide with its object's layer under the layer matrix; for ray queries it is a
// capsule collider itself.
//
// Move in three phases: the horizontal part of the motion with the capsule lifted by the step
// offset (up to three slides along the surfaces met), then the vertical part: downwards the
// capsule's lowest sphere is swept from the lifted height down by the lift plus the fall and
// rests on what it meets (Below); upwards the top sphere is swept (Above). A climb that would
// rest on a surface steeper than slopeLimit (the edge or face of something higher than the
// step) is undone and the move made again without the lift, so that thing blocks it.
// skinWidth is kept for callers; the capsule rests 0.001 clear of what it touches. Main
// thread.
#include <cstdint>

#include "platform/engine/physics/Collider.h"

namespace engine {

enum class CollisionFlags : int32_t { None = 0, Sides = 1, Above = 2, Below = 4 };
inline CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool HasFlag(CollisionFlags flags, CollisionFlags f) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(f)) != 0;
}

class CharacterController : public Collider {
public:
    static constexpr float kRestGap = 0.001f;

    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r > 0 ? r : 0; }
    float height() const { return height_; }
    void SetHeight(float h) { height_ = h > 0 ? h : 0; }
    float stepOffset() const { return stepOffset_; }
    void SetStepOffset(float s) { stepOffset_ = s > 0 ? s : 0; }
    float slopeLimit() const { return slopeLimit_; }
    void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
    float skinWidth() const { return skinWidth_; }
    void SetSkinWidth(float w) { skinWidth_ = w; }
    // The collision switch: while off, the capsule is no obstacle to ray queries and other
    // shapes; its own Move still slides along the world. On by default.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool on) { detectCollisions_ = on; }

    // Moves by motion (see the header). A disabled controller, or a motion that is not finite
    // (logged), does not move and reports None.
    CollisionFlags Move(Vector3 motion);
    CollisionFlags collisionFlags() const { return flags_; }
    // Whether the last move ended touching something below.
    bool isGrounded() const { return grounded_; }
    // The last move's displacement over the frame time.
    Vector3 velocity() const { return velocity_; }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const override;

protected:
    void OnDeserialize(const json::Value& fields) override;

private:
    // The cap centres of the capsule standing at position.
    void Shape(Vector3 position, Vector3& bottom, Vector3& top) const;
    // Sweeps the spheres from heights lo to hi (relative to position) along the unit dir;
    // the nearest hit.
    bool SweepColumn(Vector3 position, float lo, float hi, Vector3 dir, float distance, int32_t mask, RaycastHit& hit) const;

    float radius_ = 0.5f;
    float height_ = 2.0f;
    float stepOffset_ = 0.3f;
    float slopeLimit_ = 45.0f;
    float skinWidth_ = 0.08f;
    bool detectCollisions_ = true;
    CollisionFlags flags_ = CollisionFlags::None;
    bool grounded_ = false;
    Vector3 velocity_;
};

}  // namespace engine
