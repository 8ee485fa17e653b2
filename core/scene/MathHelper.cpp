/*
 * Tests and compares positions, derives directions and computes jump timing from plain values,
 * keeping no state; only Gravity reads the physics engine.
 */
#include "core/scene/MathHelper.h"

#include <cmath>

#include "platform/engine/physics/Physics.h"

using engine::Vector2;
using engine::Vector3;

// A threshold, not equality, so a marker shifted by half a unit still counts. All three must pass:
// (-10000, 0, -10000) is a valid position.
bool MathHelper::IsInvalid(Vector3 v) { return v.x <= -9999 && v.y <= -9999 && v.z <= -9999; }
bool MathHelper::IsInvalid(Vector2 v) {
    return std::fabs(v.x - Invalid2.x) < 0.01f && std::fabs(v.y - Invalid2.y) < 0.01f;
}

namespace {
bool Tiny(float f) { return f >= -1e-8f && f <= 1e-8f; }
}  // namespace

bool MathHelper::IsZore(Vector3 v) { return Tiny(v.x) && Tiny(v.y) && Tiny(v.z); }
bool MathHelper::IsZore(Vector2 v) { return Tiny(v.x) && Tiny(v.y); }

bool MathHelper::Vector3Equal(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 0.1f && std::fabs(a.y - b.y) < 0.1f && std::fabs(a.z - b.z) < 0.1f;
}
bool MathHelper::Vector3EqualXZ(Vector3 a, Vector3 b, float compare) {
    return std::fabs(a.x - b.x) < compare && std::fabs(a.z - b.z) < compare;
}

// Height is dropped before normalising, so the result has full length on the plane: (0, 5, 0) to
// (3, 9, 4) gives (0.6, 0, 0.8).
Vector3 MathHelper::GetDirByXZ(Vector3 source, Vector3 target) {
    return Normalize(Vector3(target.x - source.x, 0, target.z - source.z));
}

Vector3 MathHelper::Normalize(Vector3 v) {
    float len = v.magnitude();
    return len > 1e-5f ? v / len : Vector3::zero();
}

float MathHelper::Gravity() { return engine::Physics::gravity().y * 3; }

float MathHelper::Parabolic_CalulateDownTime(float height, float gravity) {
    return height > 0 ? std::sqrt(2 * height / std::fabs(gravity)) : 0.0f;
}
float MathHelper::Parabolic_CalulateUpTime(float initVelocitySpeed, float gravity) {
    return initVelocitySpeed / std::fabs(gravity);
}
// Inverse of the up time: height 20 with gravity -10 gives speed 20, which
// Parabolic_CalulateUpTime turns into 2 seconds.
float MathHelper::Parabolic_CalulateVerticalSpeed(float height, float gravity) {
    return std::sqrt(2 * std::fabs(height) * std::fabs(gravity));
}
