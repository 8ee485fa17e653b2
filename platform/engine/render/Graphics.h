#pragma once
// Copies between textures. A copy through a material is a plain copy headless (no shader
// runs); a source of another size is sampled at the nearest pixel. A texture without pixels
// (one made from a size description) reads as opaque mid-grey; a render texture without
// storage (what a camera drawing to the screen hands its image passes) leaves the destination
// without storage too, so the frame loop's passes do no pixel work.
//
// Every copy is written to the render log (RenderLog) with the sizes, the material and its
// shader, the pass and the material's properties as they stand. Main thread.
//
// DrawMesh draws a mesh for the current frame only, with no scene object. Headless nothing is
// drawn: each call is recorded in the frame's draw list, which the next frame starts empty, so
// tests and benchmarks read what was drawn this frame.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Vector.h"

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
    // pass -1: every pass of the material's shader.
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr,
                     int32_t pass = -1);
    static void Blit(const Texture2D& source, RenderTexture& destination, const Material* material = nullptr,
                     int32_t pass = -1);
    // A copy that samples the source at the offsets (in source pixels) and mixes them through
    // the material: a plain copy headless, logged with its offsets.
    static void BlitMultiTap(const RenderTexture& source, RenderTexture& destination, const Material* material,
                             std::span<const Vector2> offsets);
    static void BlitMultiTap(const RenderTexture& source, RenderTexture& destination, const Material* material,
                             std::initializer_list<Vector2> offsets) {
        BlitMultiTap(source, destination, material, std::span<const Vector2>(offsets.begin(), offsets.size()));
    }

    // Draws sub-mesh `submesh` of mesh with material at matrix on layer for this frame. A null
    // mesh or material, or a sub-mesh outside the mesh's, draws nothing.
    static void DrawMesh(const std::shared_ptr<Mesh>& mesh, const Matrix4x4& matrix,
                         const std::shared_ptr<Material>& material, int32_t layer, const Camera* camera = nullptr,
                         int32_t submesh = 0, bool castShadows = true, bool receiveShadows = true);
    // The immediate draws of the current frame, in call order.
    static const std::vector<MeshDraw>& FrameDraws();
};

}  // namespace engine
