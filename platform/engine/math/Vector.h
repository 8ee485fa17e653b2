/*
 * Small value types for 2D, 3D and 4D vectors, with the geometry built from a few primitives: dot
 * and cross products, squared length and a normalization that yields zero for tiny input.
 * Operations return new values, apart from the compound assignments, Normalize, the mutable index
 * and the velocity that SmoothDamp updates. Squared lengths are compared where possible to avoid a
 * square root. Angles are in degrees.
 */
#pragma once
// Vector2, Vector3 and Vector4 with the engine's conventions: left-handed, Y up, Z forward.
// Equality is approximate: the squared length of the difference is below 1e-10.
#include <cmath>
#include <string>

#include "platform/engine/math/Mathf.h"

namespace engine {

// Compared with a squared length, so it means a distance of about 1e-5. Such equality is not
// transitive: a may equal b and b equal c while a differs from c.
constexpr float kVectorEqualitySqr = 9.99999944e-11f;
// Compared with a plain length, not a squared one.
constexpr float kVectorNormalizeEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector no longer than 1e-5 yields zero, not a unit vector, so callers must allow for a
    // zero result.
    Vector2 normalized() const {
        float m = magnitude();
        return m > kVectorNormalizeEpsilon ? Vector2(x / m, y / m) : zero();
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Angle(Vector2 from, Vector2 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A zero-length input has no direction; returning 0 avoids the division below.
        if (d < 1e-15f) return 0.0f;
        // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp. The
        // result is unsigned, 0 to 180.
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kVectorEqualitySqr; }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};
inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0) {}
    // Explicit, as is the conversion back to Vector2, so that a change of dimension shows at the
    // call.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const {
        float m = magnitude();
        return m > kVectorNormalizeEpsilon ? Vector3(x / m, y / m, z / m) : zero();
    }
    void Normalize() { *this = normalized(); }
    explicit operator Vector2() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Follows the axis cycle: right × up is forward, and up × forward is right. Swapping the
    // arguments flips the sign, and parallel vectors give zero.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give (1, 2,
    // 0). fmin and fmax pass over a NaN when the other value is a number.
    static Vector3 Min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 Max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extends the line beyond a or b; Lerp clamps first and stays between them.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        Vector3 d = target - current;
        float sqr = d.sqrMagnitude();
        // Arriving returns target exactly, so repeated steps end there without jitter. The zero
        // test also protects the division below. A negative maxDistance is kept out of the squared
        // comparison, which would lose its sign, and moves the point away from target.
        if (sqr == 0.0f || (maxDistance >= 0.0f && sqr <= maxDistance * maxDistance)) return target;
        float dist = std::sqrt(sqr);
        // From the origin toward (10, 0, 0) with maxDistance 3 this gives (3, 0, 0).
        return current + d / dist * maxDistance;
    }
    static float Angle(Vector3 from, Vector3 to) {
        float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(from, to) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float angle = Angle(from, to);
        // The sign tells which side of axis the turn lies on: forward to right about up is 90,
        // right to forward is -90. A cross product perpendicular to axis counts as positive.
        return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sqr = Dot(onNormal, onNormal);
        if (sqr < Mathf::Epsilon) return zero();
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) is 6 / 4 = 1.5 times it, or (3, 0, 0).
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // What remains after removing the part along the normal. A zero normal projects to zero, so v
    // comes back unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // normal must have unit length, since nothing here divides by it. (1, -1, 0) against up has
    // dot -1 and becomes (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        // Shorter vectors are returned untouched, and an infinite maxLength never shortens a
        // finite one.
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    // The critically damped spring step toward target: smoothTime is about the time to get
    // there, velocity is the state kept between calls, maxSpeed caps the speed (infinity: none).
    // Does not overshoot the target.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                              float deltaTime) {
        // The lower limit keeps omega finite when smoothTime is 0.
        smoothTime = std::fmax(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        // Approximates e^-x, staying between 0 and 1 for x of 0 or more, so that large time steps
        // remain stable.
        const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        Vector3 change = current - target;
        const Vector3 originalTo = target;
        change = ClampMagnitude(change, maxSpeed * smoothTime);
        target = current - change;
        const Vector3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * exp;
        // From 0 toward 10 at rest, with smoothTime 1 and deltaTime 0.5: exp is 0.3683, change and
        // temp are both -10, and output is 10 - 20 * 0.3683, about 2.63, with velocity about 7.37.
        Vector3 output = target + (change + temp) * exp;
        // A positive dot product means output lies beyond the real target as seen from current.
        // Snapping to the target also brings velocity to zero, so the next step starts at rest.
        if (Dot(originalTo - current, output - originalTo) > 0.0f) {
            output = originalTo;
            velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : zero();
        }
        return output;
    }

    // Lets loops over axes, such as the box ray test, use 0, 1 and 2. Any index other than 0 or 1
    // selects z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < kVectorEqualitySqr; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    std::string ToString() const;
};
// Lets the scalar stand on the left, as 2.0f * v.
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Extends a 3D vector for use with 4x4 matrices: w 1 lets a translation apply, w 0 leaves it
    // out.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // The tolerance covers all four components together, w included.
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < kVectorEqualitySqr; }
    bool operator!=(Vector4 o) const { return !(*this == o); }
    // Drops w without dividing by it, so a projected point needs its division done separately.
    explicit operator Vector3() const { return {x, y, z}; }
};

}  // namespace engine
