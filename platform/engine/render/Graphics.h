#pragma once
// Copies between textures. A copy through a material is a plain copy headless (no shader
// runs); a source of another size is sampled at the nearest pixel. A texture without pixels
// (one made from a size description) reads as opaque mid-grey. Main thread.
namespace engine {

class Material;
class RenderTexture;
class Texture2D;

class Graphics {
public:
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material* material = nullptr);
    static void Blit(const Texture2D& source, RenderTexture& destination, const Material* material = nullptr);
};

}  // namespace engine
