#pragma once
// A render texture: a colour buffer of width x height pixels (8-bit r, g, b, a each, bottom row
// first, as textures store them) with a depth-buffer size in bits. Cameras render into it
// (Camera::Render), Graphics::Blit copies into it, and Texture2D::ReadPixels reads the active
// one. A new texture is transparent black.
//
// Temporary textures (GetTemporary / ReleaseTemporary) are counted, so tests and tools can see
// that every borrowed texture went back. The active render target is a weak reference: it
// reads null once the texture is gone. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Object.h"

namespace engine {

enum class RenderTextureFormat : int32_t { ARGB32 = 0, Default = 7 };

class RenderTexture : public Object {
public:
    // Sides below 1 are made 1; depth is 0, 16, 24 or 32 bits (others kept as given).
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

    // r, g, b, a per pixel, bottom row first: width * height * 4 bytes.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    std::vector<uint8_t>& pixels() { return pixels_; }
    Color32 GetPixel(int32_t x, int32_t y) const;  // (0, 0, 0, 0) outside the texture
    void SetPixel(int32_t x, int32_t y, Color32 c);  // ignored outside the texture
    void Fill(Color32 c);

    // The render target that ReadPixels reads; null when none is set or it is gone.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);

    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32);
    // Gives a temporary texture back (null is ignored; a texture that was not borrowed is
    // logged and not counted).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures borrowed and not yet given back.
    static int32_t temporaryInUse();

private:
    int32_t width_;
    int32_t height_;
    int32_t depth_;
    RenderTextureFormat format_;
    bool temporary_ = false;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
