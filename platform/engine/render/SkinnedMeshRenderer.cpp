/*
 * Copies the shared mesh into a mesh the caller owns, one submesh at a time, and reports its
 * bounds. Without a mesh, the bake leaves out empty and the bounds call returns false.
 */
#include "platform/engine/render/SkinnedMeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    ++bakeCount_;
    out.Clear();
    if (!mesh_) return;
    out.SetVertices(mesh_->vertices());
    out.SetUV(mesh_->uv());
    out.SetNormals(mesh_->normals());
    out.SetColors(mesh_->colors());
    const int32_t subs = mesh_->subMeshCount();
    // The count goes in first, because each SetTriangles call below addresses a submesh by its
    // index.
    out.SetSubMeshCount(subs);
    for (int32_t k = 0; k < subs; ++k) out.SetTriangles(mesh_->GetTriangles(k), k);
}

bool SkinnedMeshRenderer::localBounds(Bounds& out) const {
    if (!mesh_) return false;
    out = mesh_->bounds();
    return true;
}

}  // namespace engine
