#pragma once
// Draws a mesh deformed by the object's bones with its materials (nothing is drawn headless).
// Headless there are no bones to deform it, so the current pose is the shared mesh as it
// stands: BakeMesh copies its vertices, normals, uvs and sub-meshes into the given mesh.
#include <cstdint>
#include <memory>

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // Writes the current pose into out (emptied first; left empty without a shared mesh).
    void BakeMesh(Mesh& out) const;
    // Bakes done since start-up (any renderer); read by tests and benchmarks.
    static int64_t BakeCount() { return bakeCount_; }

protected:
    bool localBounds(Bounds& out) const override;

private:
    std::shared_ptr<Mesh> mesh_;
    static inline int64_t bakeCount_ = 0;
};

}  // namespace engine
