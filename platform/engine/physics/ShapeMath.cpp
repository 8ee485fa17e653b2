/*
 * Maps rays, normals and boxes between local and world space, and finds where a ray first enters a
 * box or a capsule. Both entry tests count a start inside as a miss and write their outputs only
 * on success. ClosestOnSegment serves the capsule test twice, first to reject inside starts and
 * then to give the normal.
 */
#include "platform/engine/physics/ShapeMath.h"

#include <cmath>
#include <limits>

namespace engine {

LocalRay::LocalRay(const Ray& worldRay, const Matrix4x4& localToWorld)
    : toWorld(localToWorld), toLocal(localToWorld.inverse()) {
    origin = toLocal.MultiplyPoint3x4(worldRay.origin);
    direction = toLocal.MultiplyVector(worldRay.direction);
}

LocalRay::LocalRay(const Ray& worldRay, const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal)
    : toWorld(localToWorld), toLocal(worldToLocal) {
    origin = toLocal.MultiplyPoint3x4(worldRay.origin);
    direction = toLocal.MultiplyVector(worldRay.direction);
}

Vector3 LocalRay::WorldNormal(Vector3 localNormal) const {
    // Normals go through the inverse transpose so that they stay perpendicular under uneven scale:
    // with x scaled by 2, (1,1,0) becomes (0.5,1,0) before normalising.
    return toLocal.transpose().MultiplyVector(localNormal).normalized();
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    Vector3 lo = local.min(), hi = local.max();
    // Starts at a real corner with no size, so the box never takes in a point that isn't part of
    // the shape.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3::zero());
    for (int i = 1; i < 8; ++i) {
        // The bits of i pick the corner: 5 is binary 101, giving hi.x, lo.y, hi.z.
        Vector3 corner((i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z);
        out.Encapsulate(m.MultiplyPoint3x4(corner));
    }
    return out;
}

// Keeps the latest entry and earliest exit over the three axis slabs. From x = -3 with direction
// (2,0,0) into -1..1, t is 1 and the normal (-1,0,0).
bool RayEntersBox(Vector3 o, Vector3 d, Vector3 lo, Vector3 hi, float maxT, float& t, Vector3& normal) {
    float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
    int axis = -1;
    float sign = 0;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to the slab would divide by nearly zero; it either misses outright or is
        // not limited by this axis.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        float s = -1;  // entering through the low face
        if (t1 > t2) {
            std::swap(t1, t2);
            s = 1;
        }
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = s;
        }
        tmax = std::fmin(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (axis < 0 || tmin < 0 || tmin > maxT) return false;  // inside, behind or too far
    t = tmin;
    normal = Vector3::zero();
    normal[axis] = sign;
    return true;
}

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    // A segment of almost no length counts as the point a, which avoids dividing by len2.
    if (len2 < 1e-12f) return a;
    float t = std::fmin(std::fmax(Vector3::Dot(p - a, ab) / len2, 0.0f), 1.0f);
    return a + ab * t;
}

namespace {
// Nearest t >= 0 where the ray meets the sphere, or false.
bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, float& t) {
    Vector3 oc = o - c;
    float b = Vector3::Dot(oc, d);
    float cc = Vector3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    // Only the near root is tried, so an origin inside the sphere counts as a miss.
    t = -b - std::sqrt(disc);
    return t >= 0;
}
}  // namespace

bool RayEntersCapsule(Vector3 o, Vector3 d, Vector3 pa, Vector3 pb, float r, float maxDistance, float& tOut,
                      Vector3& normal) {
    // Must come first: a ray starting mid-capsule could otherwise report the buried near side of
    // an end sphere.
    if ((o - ClosestOnSegment(o, pa, pb)).sqrMagnitude() <= r * r) return false;  // starts inside
    float best = -1;
    Vector3 ba = pb - pa, oa = o - pa;
    float baba = Vector3::Dot(ba, ba);
    if (baba > 1e-12f) {
        // The side: the infinite cylinder around the segment, kept between the cap centres.
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        // Nearly zero when the ray runs along the axis; then only the caps can be hit.
        float a = baba - bard * bard;
        float b = baba * Vector3::Dot(d, oa) - baoa * bard;
        float c = baba * Vector3::Dot(oa, oa) - baoa * baoa - r * r * baba;
        float h = b * b - a * c;
        if (a > 1e-12f && h >= 0) {
            float t = (-b - std::sqrt(h)) / a;
            // Position along the axis scaled by baba: 0 at pa, baba at pb.
            float y = baoa + t * bard;
            if (t >= 0 && y > 0 && y < baba) best = t;
        }
    }
    for (Vector3 cap : {pa, pb}) {
        float t;
        if (RaySphere(o, d, cap, r, t) && (best < 0 || t < best)) best = t;
    }
    if (best < 0 || best > maxDistance) return false;
    Vector3 p = o + d * best;
    tOut = best;
    normal = (p - ClosestOnSegment(p, pa, pb)).normalized();
    return true;
}

}  // namespace engine
