#pragma once
// Draws a mesh deformed by the object's bones with its materials (nothing is drawn or skinned
// headless).
#include <memory>

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // A snapshot of the mesh in its current pose into out (headless there is no skinning, so
    // the pose is the shared mesh itself); out is emptied when there is no mesh.
    void BakeMesh(Mesh& out) const {
        out.Clear();
        if (!mesh_) return;
        out.SetVertices(mesh_->vertices());
        out.SetTriangles(mesh_->triangles());
        out.SetUV(mesh_->uv());
        out.SetNormals(mesh_->normals());
        out.SetColors(mesh_->colors());
    }

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
