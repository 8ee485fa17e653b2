#pragma once
// A collider made of a mesh's triangles in the object's local space. Rays hit the front
// faces only (clockwise as seen by the ray) unless the world asks for back faces too.
//
// Queries look only at the triangles of the cells they cross: the triangles are sorted into
// a grid over the mesh's local x and z, built on the first query and again after the mesh's
// geometry changed.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        gridRevision_ = ~0ull;
        boundsRevision_ = ~0ull;
    }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    bool ClosestPoint(Vector3 p, float maxDistance, Vector3& closest) const override;

private:
    // The triangle grid: cells of the local x-z box, each listing the first index of its
    // triangles.
    struct Grid {
        float minX = 0, minZ = 0, cell = 1;
        int32_t nx = 1, nz = 1;
        std::vector<uint32_t> start;  // nx * nz + 1 offsets into items
        std::vector<uint32_t> items;  // triangle index offsets (multiples of 3)
    };
    const Grid& grid() const;
    // The object's world-to-local matrix for toWorld, inverted again only when it changed.
    const Matrix4x4& toLocal(const Matrix4x4& toWorld) const;
    // Calls fn(first index) once per triangle whose cell range meets the local x-z box.
    template <class Fn>
    void ForTrianglesIn(float x0, float z0, float x1, float z1, Fn fn) const;

    std::shared_ptr<Mesh> mesh_;
    mutable Grid grid_;
    mutable uint64_t gridRevision_ = ~0ull;
    mutable std::vector<uint32_t> stamps_;  // per triangle: the query that visited it last
    mutable uint32_t query_ = 0;
    mutable Matrix4x4 cachedToWorld_, cachedToLocal_;
    mutable bool cachedMatrix_ = false;
    // The world box, kept for the matrix and mesh geometry it was made from.
    mutable Bounds cachedBounds_;
    mutable Matrix4x4 boundsToWorld_;
    mutable uint64_t boundsRevision_ = ~0ull;
};

}  // namespace engine
