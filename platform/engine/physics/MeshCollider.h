#pragma once
// A collider made of a mesh's triangles in the object's local space. Rays hit the front
// faces only (clockwise as seen by the ray) unless the world asks for back faces too.
#include <memory>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/render/Mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    Bounds bounds() const override;
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
