#include "platform/engine/physics/MeshCollider.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/ShapeMath.h"
#include "platform/engine/scene/Transform.h"

namespace engine {

Bounds MeshCollider::bounds() const {
    if (!mesh_ || mesh_->vertexCount() == 0) return Bounds(transform()->position(), Vector3::zero());
    return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!mesh_) return false;
    Engine* engine = Engine::Current();
    const bool backfaces = engine && engine->physics().queriesHitBackfaces();
    LocalRay local(ray, transform()->localToWorldMatrix());
    const auto& v = mesh_->vertices();
    const auto& tris = mesh_->triangles();
    float best = maxDistance;
    bool found = false;
    Vector3 bestNormal;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        // Moller-Trumbore in local space; t is a world distance (see LocalRay).
        Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
        Vector3 e1 = b - a, e2 = c - a;
        Vector3 normal = Vector3::Cross(e1, e2);
        if (!backfaces && Vector3::Dot(local.direction, normal) >= 0) continue;
        Vector3 p = Vector3::Cross(local.direction, e2);
        float det = Vector3::Dot(e1, p);
        if (std::fabs(det) < 1e-12f) continue;
        float inv = 1.0f / det;
        Vector3 s = local.origin - a;
        float u = Vector3::Dot(s, p) * inv;
        if (u < 0 || u > 1) continue;
        Vector3 q = Vector3::Cross(s, e1);
        float w = Vector3::Dot(local.direction, q) * inv;
        if (w < 0 || u + w > 1) continue;
        float t = Vector3::Dot(e2, q) * inv;
        if (t < 0 || t > best) continue;
        best = t;
        found = true;
        bestNormal = Vector3::Dot(local.direction, normal) > 0 ? -normal : normal;
    }
    if (!found) return false;
    Fill(hit, ray, best, local.WorldNormal(bestNormal));
    return true;
}

}  // namespace engine
