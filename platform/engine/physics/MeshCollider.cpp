/*
 * Finds ray hits and nearest points on a triangle mesh with the help of a grid over the mesh's
 * local x and z. Queries pick the cells under their local footprint through ForTrianglesIn and
 * test the triangles filed there. The grid, the inverse matrix and the world bounds are caches,
 * rebuilt on demand when the mesh's geometry revision or the object's matrix has changed. Visit
 * stamps shared by the queries keep a triangle that spans several cells from being tested twice.
 */
#include "platform/engine/physics/MeshCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/ShapeMath.h"
#include "platform/engine/scene/Transform.h"

namespace engine {
namespace {

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection 5.1.5).
Vector3 ClosestOnTriangle(Vector3 p, Vector3 a, Vector3 b, Vector3 c) {
    // d1 to d6 are the offsets of p from a, b and c projected on the edges ab and ac. Their signs
    // tell which corner, edge or face region holds p; corners are tried before the edges that meet
    // there, and the face is what remains.
    Vector3 ab = b - a, ac = c - a, ap = p - a;
    float d1 = Vector3::Dot(ab, ap), d2 = Vector3::Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    Vector3 bp = p - b;
    float d3 = Vector3::Dot(ab, bp), d4 = Vector3::Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    float vc = d1 * d4 - d3 * d2;
    // The ratio is the fraction of the way along ab. With ab 2 long and p 0.5 past a, d1 is 1 and
    // d3 is -3, which gives 1/4.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    Vector3 cp = p - c;
    float d5 = Vector3::Dot(ab, cp), d6 = Vector3::Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    float denom = 1.0f / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

}  // namespace

Bounds MeshCollider::bounds() const {
    if (!mesh_ || mesh_->vertexCount() == 0) return Bounds(transform()->position(), Vector3::zero());
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    // Both keys are needed: the revision catches edits to the mesh, the matrix catches movement of
    // the object.
    if (boundsRevision_ != mesh_->geometryRevision() || !(boundsToWorld_ == toWorld)) {
        cachedBounds_ = TransformBounds(mesh_->bounds(), toWorld);
        boundsToWorld_ = toWorld;
        boundsRevision_ = mesh_->geometryRevision();
    }
    return cachedBounds_;
}

const MeshCollider::Grid& MeshCollider::grid() const {
    if (gridRevision_ == mesh_->geometryRevision()) return grid_;
    gridRevision_ = mesh_->geometryRevision();
    const auto& v = mesh_->vertices();
    const auto& tris = mesh_->triangles();
    const size_t count = tris.size() / 3;
    Grid g;
    Vector3 lo = mesh_->bounds().min(), hi = mesh_->bounds().max();
    float w = std::fmax(hi.x - lo.x, 1e-3f), d = std::fmax(hi.z - lo.z, 1e-3f);
    // About two triangles a cell.
    float cells = std::fmax(1.0f, static_cast<float>(count) / 2.0f);
    // 200 triangles over a 10 by 10 footprint ask for 100 cells, so the cell side is 1 and the
    // grid 10 by 10.
    g.cell = std::fmax(std::sqrt(w * d / cells), 1e-3f);
    g.nx = std::clamp(static_cast<int32_t>(std::ceil(w / g.cell)), 1, 1024);
    g.nz = std::clamp(static_cast<int32_t>(std::ceil(d / g.cell)), 1, 1024);
    // Rounding and the 1024 cap change the cell counts, so the side is set again to make the grid
    // span the whole footprint both ways.
    g.cell = std::fmax(w / static_cast<float>(g.nx), d / static_cast<float>(g.nz));
    g.minX = lo.x;
    g.minZ = lo.z;
    auto cellOf = [&g](float x, float z, int32_t& cx, int32_t& cz) {
        cx = std::clamp(static_cast<int32_t>((x - g.minX) / g.cell), 0, g.nx - 1);
        cz = std::clamp(static_cast<int32_t>((z - g.minZ) / g.cell), 0, g.nz - 1);
    };
    // Counts go in one slot late so that the running sum yields start offsets: cells with 2, 0 and
    // 3 entries give 0, 2, 2, 5, and cell i owns start[i] up to start[i + 1].
    std::vector<uint32_t> counts(static_cast<size_t>(g.nx * g.nz) + 1, 0);
    // Walks the cells under the triangle's x/z rectangle. Both passes must use this same walk, or
    // the fill would not match the counted space.
    auto visit = [&](size_t t, auto&& fn) {
        Vector3 a = v[tris[t]], b = v[tris[t + 1]], c = v[tris[t + 2]];
        int32_t x0, z0, x1, z1;
        cellOf(std::fmin(a.x, std::fmin(b.x, c.x)), std::fmin(a.z, std::fmin(b.z, c.z)), x0, z0);
        cellOf(std::fmax(a.x, std::fmax(b.x, c.x)), std::fmax(a.z, std::fmax(b.z, c.z)), x1, z1);
        for (int32_t z = z0; z <= z1; ++z)
            for (int32_t x = x0; x <= x1; ++x) fn(static_cast<size_t>(z * g.nx + x));
    };
    for (size_t t = 0; t + 2 < tris.size(); t += 3) visit(t, [&](size_t cell) { ++counts[cell + 1]; });
    for (size_t i = 1; i < counts.size(); ++i) counts[i] += counts[i - 1];
    g.start = counts;
    g.items.assign(counts.back(), 0);
    std::vector<uint32_t> fill(counts.begin(), counts.end() - 1);
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        visit(t, [&](size_t cell) { g.items[fill[cell]++] = static_cast<uint32_t>(t); });
    grid_ = std::move(g);
    // query_ goes back to 0 with the stamps, so that the next query, number 1, matches none of
    // them.
    stamps_.assign(count, 0);
    query_ = 0;
    return grid_;
}

const Matrix4x4& MeshCollider::toLocal(const Matrix4x4& toWorld) const {
    // The inverse is reused while the matrix is equal. The returned reference is to the cache, so
    // a later call with another matrix changes what it refers to.
    if (!cachedMatrix_ || !(cachedToWorld_ == toWorld)) {
        cachedToWorld_ = toWorld;
        cachedToLocal_ = toWorld.inverse();
        cachedMatrix_ = true;
    }
    return cachedToLocal_;
}

// Calls fn once for each triangle filed in the cells under the rectangle, with the triangle's
// offset in the index list. Height is not looked at, so fn has to do the exact test. fn must not
// start another query on this collider, since query_ and stamps_ are shared.
template <class Fn>
void MeshCollider::ForTrianglesIn(float x0, float z0, float x1, float z1, Fn fn) const {
    // Fetched before the counter moves, because a rebuild resets query_ and stamps_.
    const Grid& g = grid();
    if (++query_ == 0) {  // the stamp wrapped: forget every earlier visit
        std::fill(stamps_.begin(), stamps_.end(), 0);
        query_ = 1;
    }
    const float maxX = g.minX + g.cell * static_cast<float>(g.nx), maxZ = g.minZ + g.cell * static_cast<float>(g.nz);
    // Clamping alone would pull a rectangle outside the grid onto its border cells.
    if (x1 < g.minX || z1 < g.minZ || x0 > maxX || z0 > maxZ) return;
    auto clampCell = [](float f, int32_t n) { return std::clamp(static_cast<int32_t>(f), 0, n - 1); };
    int32_t cx0 = clampCell((x0 - g.minX) / g.cell, g.nx), cx1 = clampCell((x1 - g.minX) / g.cell, g.nx);
    int32_t cz0 = clampCell((z0 - g.minZ) / g.cell, g.nz), cz1 = clampCell((z1 - g.minZ) / g.cell, g.nz);
    for (int32_t z = cz0; z <= cz1; ++z)
        for (int32_t x = cx0; x <= cx1; ++x) {
            size_t cell = static_cast<size_t>(z * g.nx + x);
            for (uint32_t i = g.start[cell]; i < g.start[cell + 1]; ++i) {
                uint32_t t = g.items[i];
                uint32_t& stamp = stamps_[t / 3];
                if (stamp == query_) continue;
                stamp = query_;
                fn(t);
            }
        }
}

bool MeshCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!mesh_ || mesh_->triangles().empty()) return false;
    Engine* engine = Engine::Current();
    const bool backfaces = engine && engine->physics().queriesHitBackfaces();
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    LocalRay local(ray, toWorld, toLocal(toWorld));
    // The part of the ray inside the mesh's local box bounds the cells to visit.
    Vector3 lo = mesh_->bounds().min(), hi = mesh_->bounds().max();
    float t0 = 0, t1 = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float o = local.origin[i], d = local.direction[i];
        // A ray parallel to this pair of faces misses when it starts outside them and otherwise
        // gets no limit from this axis.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[i] - 1e-4f || o > hi[i] + 1e-4f) return false;
            continue;
        }
        float a = (lo[i] - o) / d, b = (hi[i] - o) / d;
        if (a > b) std::swap(a, b);
        // The padding keeps the interval open for a flat mesh, whose box has no thickness on one
        // axis and gives a equal to b.
        t0 = std::fmax(t0, a - 1e-4f);
        t1 = std::fmin(t1, b + 1e-4f);
        if (t0 > t1) return false;
    }
    Vector3 pa = local.origin + local.direction * t0, pb = local.origin + local.direction * t1;
    const auto& v = mesh_->vertices();
    const auto& tris = mesh_->triangles();
    float best = maxDistance;
    bool found = false;
    Vector3 bestNormal;
    ForTrianglesIn(std::fmin(pa.x, pb.x), std::fmin(pa.z, pb.z), std::fmax(pa.x, pb.x), std::fmax(pa.z, pb.z),
                   [&](uint32_t i) {
                       // Moller-Trumbore in local space; t is a world distance (see LocalRay).
                       Vector3 a = v[tris[i]], b = v[tris[i + 1]], c = v[tris[i + 2]];
                       Vector3 e1 = b - a, e2 = c - a;
                       Vector3 normal = Vector3::Cross(e1, e2);
                       // A front face has its normal against the ray; other faces count only when
                       // the world's backface setting is on.
                       if (!backfaces && Vector3::Dot(local.direction, normal) >= 0) return;
                       Vector3 p = Vector3::Cross(local.direction, e2);
                       float det = Vector3::Dot(e1, p);
                       if (std::fabs(det) < 1e-12f) return;
                       float inv = 1.0f / det;
                       Vector3 s = local.origin - a;
                       float u = Vector3::Dot(s, p) * inv;
                       if (u < 0 || u > 1) return;
                       Vector3 q = Vector3::Cross(s, e1);
                       float w = Vector3::Dot(local.direction, q) * inv;
                       if (w < 0 || u + w > 1) return;
                       float t = Vector3::Dot(e2, q) * inv;
                       // best starts at maxDistance and shrinks with each hit, so the last one
                       // accepted is the nearest.
                       if (t < 0 || t > best) return;
                       best = t;
                       found = true;
                       bestNormal = Vector3::Dot(local.direction, normal) > 0 ? -normal : normal;
                   });
    if (!found) return false;
    Fill(hit, ray, best, local.WorldNormal(bestNormal));
    return true;
}

bool MeshCollider::ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const {
    if (!mesh_ || mesh_->triangles().empty() || !(maxDistance >= 0)) return false;
    const Matrix4x4 toWorld = transform()->localToWorldMatrix();
    const Matrix4x4& worldToLocal = toLocal(toWorld);
    const auto& v = mesh_->vertices();
    const auto& tris = mesh_->triangles();
    // Caps an unlimited distance so that the cell rectangle is built from finite numbers.
    const float reach = std::fmin(maxDistance, 1e6f);
    Vector3 s = transform()->lossyScale();
    const float sx = std::fabs(s.x), sy = std::fabs(s.y), sz = std::fabs(s.z);
    bool found = false;
    if (sx > 1e-6f && std::fabs(sx - sy) <= 1e-5f * sx && std::fabs(sx - sz) <= 1e-5f * sx) {
        // Uniform scale: the nearest point is the same in the mesh's own space, where the
        // triangles need no transforming.
        const Vector3 lp = worldToLocal.MultiplyPoint3x4(p);
        // World reach in mesh units: reach 2 at scale 4 is 0.5. The scale test above keeps the
        // divisor away from zero.
        const float r = reach / sx;
        float best = r * r;
        Vector3 q;
        ForTrianglesIn(lp.x - r, lp.z - r, lp.x + r, lp.z + r, [&](uint32_t i) {
            Vector3 c = ClosestOnTriangle(lp, v[tris[i]], v[tris[i + 1]], v[tris[i + 2]]);
            float d2 = (c - lp).sqrMagnitude();
            if (d2 <= best) {
                best = d2;
                q = c;
                found = true;
            }
        });
        if (found) closest = toWorld.MultiplyPoint3x4(q);
        return found;
    }
    // The world sphere of the query, as a box in local space, picks the cells.
    Bounds query(p, Vector3::one() * (2 * reach));
    // Uneven scale can change which point is nearest, so the triangles are taken to world space
    // and measured there; only the choice of cells is local.
    Bounds local = TransformBounds(query, worldToLocal);
    float best = maxDistance * maxDistance;
    ForTrianglesIn(local.min().x, local.min().z, local.max().x, local.max().z, [&](uint32_t i) {
        Vector3 a = toWorld.MultiplyPoint3x4(v[tris[i]]), b = toWorld.MultiplyPoint3x4(v[tris[i + 1]]),
                c = toWorld.MultiplyPoint3x4(v[tris[i + 2]]);
        Vector3 q = ClosestOnTriangle(p, a, b, c);
        float d2 = (q - p).sqrMagnitude();
        if (d2 <= best) {
            best = d2;
            // Written only for a triangle in range, so a miss leaves the caller's value alone.
            closest = q;
            found = true;
        }
    });
    return found;
}

}  // namespace engine
