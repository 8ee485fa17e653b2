/*
 * Builds, blends and decomposes rotations held as quaternions, mostly of unit length. Constructors
 * reduce to AngleAxis or to a normalized result, and degenerate axes and directions fall back to
 * identity. q and -q are the same rotation, so Angle, Slerp and Lerp ignore or remove that sign,
 * while SlerpNoInvert keeps it.
 */
#include "platform/engine/math/Quaternion.h"

namespace engine {

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    // Order matters: Euler(90, 90, 0) tips forward to down, and the Y turn then leaves it there.
    // With Y first, forward would end up at right.
    return qy * qx * qz;  // Z applied first, then X, then Y
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.normalized();
    // normalized returns zero for a very short axis; going on would give a non-unit quaternion.
    if (n.sqrMagnitude() == 0.0f) return identity();
    // Quaternions hold half the angle: 90 degrees about up is (0, 0.7071, 0, 0.7071).
    float half = deg * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(Dot(*this, *this));
    if (m < Mathf::Epsilon) return identity();
    return {x / m, y / m, z / m, w / m};
}

// Applies the equivalent rotation matrix directly, which holds for a unit quaternion; nothing is
// normalized here.
Vector3 Quaternion::operator*(Vector3 v) const {
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1 - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1 - (xx + yy)) * v.z};
}

static float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    // Rounding noise just below a full turn, such as -0.00001 wrapped upward, reads as 0 instead
    // of nearly 360.
    if (d >= 359.9999f) d = 0.0f;
    return d;
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of R = Ry * Rx * Rz: m12 = -sin(x).
    Quaternion q = normalized();
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float ex, ey, ez;
    if (std::fabs(m12) < 0.999999f) {
        // asin gives -90 to 90, so Euler(100, 0, 0) comes back as the equal rotation (80, 180,
        // 180).
        ex = std::asin(-m12);
        float m02 = 2 * (q.x * q.z + q.w * q.y);
        float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
        float m10 = 2 * (q.x * q.y + q.w * q.z);
        float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
        // Both arguments carry the same factor cos(x), which atan2 cancels. Near x = ±90 it
        // vanishes, hence the other branch.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole remaining turn into Y.
        ex = m12 < 0 ? Mathf::PI / 2 : -Mathf::PI / 2;
        float m01 = 2 * (q.x * q.y - q.w * q.z);
        float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        // At x = 90 only y - z can be recovered, at x = -90 only y + z: Euler(90, 50, 20) returns
        // (90, 30, 0).
        ey = std::atan2(m01 * (m12 < 0 ? 1.0f : -1.0f), m00);
        ez = 0;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // Up is a hint: it fixes the right axis, and the true up is then rebuilt as u, perpendicular
    // to f.
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // forward parallel to up: pick any right axis
        r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f).normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch computes one component from the diagonal and divides by s, four times that
    // component. Choosing a large one keeps s away from zero. Looking back gives diagonal -1, 1,
    // -1, so the y branch runs with s 4 and yields (0, 1, 0, 0).
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    float d = Vector3::Dot(a, b);
    if (d >= 0.999999f) return identity();
    // For opposite vectors the cross product and 1 + d both vanish, so half a turn about some
    // perpendicular axis is used; up replaces right when a lies along X.
    if (d <= -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // sin over 1 + cos is the tangent of the half angle, so normalizing gives the rotation without
    // trigonometry. A zero-length input ends as identity.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fmin(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // Turns below about 0.16 degrees count as 0, and RotateTowards relies on that exact zero.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        // Negating b keeps its rotation but takes the shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-parallel inputs would divide by a sine close to zero.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb).normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // 90 degrees apart with a limit of 30 gives t = 1/3. A negative limit is clamped to 0 by
    // Slerp, leaving from in place.
    return Slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::SlerpNoInvert(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Mathf::Clamp(Dot(a, b), -1.0f, 1.0f);
    // The absolute value matters because the sine vanishes at d = -1 as well as at 1.
    if (std::fabs(d) > 0.9995f)
        return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t)
            .normalized();
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quaternion(a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb);
}

Quaternion Quaternion::Log(Quaternion q) {
    float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    float angle = std::acos(w);
    float s = std::sin(angle);
    if (std::fabs(s) < 1e-6f) return {0, 0, 0, 0};
    // The vector part has length sin(angle); this rescales it to angle, as Exp later reverses.
    float k = angle / s;
    return {q.x * k, q.y * k, q.z * k, 0};
}

Quaternion Quaternion::Exp(Quaternion q) {
    float angle = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    if (angle < 1e-6f) return identity();
    float k = std::sin(angle) / angle;
    return {q.x * k, q.y * k, q.z * k, std::cos(angle)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    Quaternion q = normalized();
    float s = std::sqrt(std::fmax(0.0f, 1.0f - q.w * q.w));
    angleDeg = 2.0f * std::acos(Mathf::Clamp(q.w, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    if (s < 1e-6f) {
        // Covers w near -1 too, where the formula above gives about 360.
        angleDeg = 0.0f;
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

}  // namespace engine
