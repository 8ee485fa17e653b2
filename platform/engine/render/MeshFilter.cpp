/*
 * Creates an empty mesh on the first mesh() call and keeps it, whereas sharedMesh() can return
 * null.
 */
#include "platform/engine/render/MeshFilter.h"

namespace engine {

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (!mesh_) mesh_ = std::make_shared<Mesh>();
    return mesh_;
}

}  // namespace engine
