#pragma once
// Copies between textures. A copy through a material is a plain copy headless (no shader
// runs); a source of another size is sampled at the nearest pixel. A texture without pixels
// (one made from a size description) reads as opaque mid-grey.
//
// DrawMesh draws a mesh for the current frame only, with no scene object. Headless nothing is
// drawn: each call is recorded in the frame's draw list, which the next frame starts empty, so
// tests and benchmarks read what was drawn this frame. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"

namespace engine {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Texture2D;

// One immediate mesh draw of the current frame. The mesh and the material are watched, not
// kept: the draw owns neither.
struct MeshDraw {
    std::weak_ptr<Mesh> mesh;
    std::weak_ptr<Material> material;
    Matrix4x4 matrix;
    int32_t layer = 0;
    const Camera* camera = nullptr;  // null: every camera
    int32_t submesh = 0;
    bool castShadows = false;
    bool receiveShadows = false;
};

class Graphics {
public:
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
    static void Blit(const Texture2D& source, RenderTexture& destination, const Material* material = nullptr);

    // Draws sub-mesh `submesh` of mesh with material at matrix on layer for this frame. A null
    // mesh or material, or a sub-mesh outside the mesh's, draws nothing.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int32_t layer, const Camera* camera = nullptr,
                         int32_t submesh = 0, bool castShadows = true, bool receiveShadows = true);
    // The immediate draws of the current frame, in call order.
    static const std::vector<MeshDraw>& FrameDraws();
};

}  // namespace engine
