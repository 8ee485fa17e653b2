#pragma once
// What the frame drew, for tests and tools to read: every camera render (the camera, the layers
// it draws, its target, the replacement shader and tag, whether culling was inverted) and every
// blit (sizes, the textures, material and shader, pass, four-tap offsets, and the material's
// properties as they stood at the blit).
//
// The log is emptied when each frame begins (Engine::Step) and keeps its storage: records are
// overwritten in place, so a frame that logs what the previous one logged allocates nothing.
// Main thread.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector.h"

namespace engine {

class Camera;
class Material;
class Object;
class RenderTexture;

// One material property at the time of a blit.
struct RenderLogProperty {
    enum class Kind : int32_t { Float, Vector, Color, Texture };
    std::string name;
    Kind kind = Kind::Float;
    Vector4 value;                   // a float in x; a colour as (r, g, b, a)
    const Object* texture = nullptr;  // Texture: the texture set (null when cleared)
};

struct BlitRecord {
    const RenderTexture* source = nullptr;  // null for a texture that is not a render texture
    const RenderTexture* destination = nullptr;
    int32_t sourceWidth = 0, sourceHeight = 0;
    int32_t destinationWidth = 0, destinationHeight = 0;
    bool hasMaterial = false;
    std::string material;  // the material's name
    std::string shader;    // its shader's name
    int32_t pass = -1;     // -1: every pass
    bool multiTap = false;
    std::vector<Vector2> offsets;  // the four-tap offsets
    std::vector<RenderLogProperty> properties;

    // The property of that name; null when the material had none.
    const RenderLogProperty* Property(const std::string& name) const;
};

struct CameraRenderRecord {
    const Camera* camera = nullptr;
    std::string cameraName;
    int32_t cullingMask = 0;
    const RenderTexture* target = nullptr;  // null: the screen
    int32_t targetWidth = 0, targetHeight = 0;
    std::string replacementShader;  // empty: none
    std::string replacementTag;
    bool invertCulling = false;
    bool byHand = false;  // Render or RenderWithShader, not the frame loop's step
};

class RenderLog {
public:
    static std::span<const BlitRecord> blits();
    static std::span<const CameraRenderRecord> renders();
    // Empties the log, keeping its storage.
    static void Clear();

    static void RecordBlit(const RenderTexture* source, int32_t sourceWidth, int32_t sourceHeight,
                           const RenderTexture& destination, const Material* material, int32_t pass,
                           std::span<const Vector2> offsets);
    static void RecordRender(const Camera& camera, const RenderTexture* target, int32_t width, int32_t height,
                             const std::string& replacementShader, const std::string& replacementTag, bool byHand);
};

}  // namespace engine
