#pragma once
// Copies between textures. A copy through a material is a plain copy headless (no shader
// runs); a source of another size is sampled at the nearest pixel. A texture without pixels
// (one made from a size description) reads as opaque mid-grey; a render texture without
// storage (what a camera drawing to the screen hands its image passes) leaves the destination
// without storage too, so the frame loop's passes do no pixel work.
//
// Every copy is written to the render log (RenderLog) with the sizes, the material and its
// shader, the pass and the material's properties as they stand. Main thread.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "platform/engine/math/Vector.h"

namespace engine {

class Material;
class RenderTexture;
class Texture2D;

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
};

}  // namespace engine
