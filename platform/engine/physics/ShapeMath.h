#pragma once
// Shape helpers shared by the colliders: local-space rays and world boxes of local boxes.
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Matrix4x4.h"

namespace engine {

// A world ray expressed in an object's local space. The direction is not renormalised, so a
// distance along the local ray is the same distance along the world ray.
struct LocalRay {
    Vector3 origin, direction;
    Matrix4x4 toWorld, toLocal;
    LocalRay(const Ray& worldRay, const Matrix4x4& localToWorld);
    // The same with the inverse already known.
    LocalRay(const Ray& worldRay, const Matrix4x4& localToWorld, const Matrix4x4& worldToLocal);
    // A local surface normal as a unit world normal.
    Vector3 WorldNormal(Vector3 localNormal) const;
};

// The world box around a local box under a transform.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

// Entry distance of a ray (any direction length) into an axis-aligned box, entering from
// outside; the entry face's outward normal. False when it misses, starts inside or enters
// beyond maxT.
bool RayEntersBox(Vector3 origin, Vector3 direction, Vector3 lo, Vector3 hi, float maxT, float& t, Vector3& normal);

// The point of segment ab nearest to p.
Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b);

// Entry distance of a unit-direction ray into the capsule around segment ab of radius r, and
// the surface normal there. False when it misses, starts inside or enters beyond maxDistance.
bool RayEntersCapsule(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, float r, float maxDistance, float& t,
                      Vector3& normal);

}  // namespace engine
