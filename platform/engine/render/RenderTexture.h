#pragma once
// A render texture: a colour buffer of width x height pixels (8-bit r, g, b, a each, bottom row
// first, as textures store them) with a depth-buffer size in bits. Cameras render into it
// (Camera::Render), Graphics::Blit copies into it, and Texture2D::ReadPixels reads the active
// one. A new texture is transparent black.
//
// Temporary textures (GetTemporary / ReleaseTemporary) come from a pool: a texture given back
// is lent again to the next request of the same size, depth and format (its contents are then
// undefined, as on a device). What is lent and not yet given back is counted, so tests and tools
// can see that every borrowed texture went back. The active render target is a weak reference:
// it reads null once the texture is gone.
//
// Release frees the texture's storage (on a device, the GPU copy): the object stays and is
// re-created when next drawn into, its old contents gone. contentsGeneration counts these
// losses of contents, so a holder can tell that what it drew is no longer there.
//
// Storage is made on first use of the pixels: a texture that only ever receives images of a
// camera drawing to the screen (which has no pixels headless) never holds any, so the image
// passes of the frame loop cost no pixel work. hasStorage() tells. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Object.h"

namespace engine {

// The engine's render-texture formats, by their engine numbers.
enum class RenderTextureFormat : int32_t { ARGB32 = 0, Depth = 1, RGB565 = 4, Default = 7 };
// How a texture is sampled between pixels, by the engine's numbers.
enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };

class RenderTexture : public Object, public std::enable_shared_from_this<RenderTexture> {
public:
    // Sides below 1 are made 1; depth is 0, 16, 24 or 32 bits (others kept as given).
    RenderTexture(int32_t width, int32_t height, int32_t depth, RenderTextureFormat format = RenderTextureFormat::ARGB32);

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    int32_t depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }
    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }

    // r, g, b, a per pixel, bottom row first: width * height * 4 bytes.
    // Either makes the storage (transparent black) when there is none.
    const std::vector<uint8_t>& pixels() const;
    std::vector<uint8_t>& pixels();
    bool hasStorage() const { return !pixels_.empty(); }
    // Drops the storage without counting a loss of contents: what a copy from a texture
    // without storage leaves (it reads as transparent black again).
    void DiscardStorage() { pixels_ = {}; }
    // Changing a side frees the storage first (Release); sides below 1 are made 1.
    void SetWidth(int32_t width);
    void SetHeight(int32_t height);

    // Frees the storage: the pixels become transparent black and contentsGeneration goes up.
    // The texture stays usable.
    void Release();
    // 0 for a new texture; one more after each Release (and each change of size).
    int64_t contentsGeneration() const { return contentsGeneration_; }

    Color32 GetPixel(int32_t x, int32_t y) const;  // (0, 0, 0, 0) outside the texture
    void SetPixel(int32_t x, int32_t y, Color32 c);  // ignored outside the texture
    void Fill(Color32 c);

    // The render target that ReadPixels reads; null when none is set or it is gone.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(const std::shared_ptr<RenderTexture>& texture);

    // A texture of that size, depth and format (a given-back one when the pool has one), with
    // the filter set.
    static std::shared_ptr<RenderTexture> GetTemporary(int32_t width, int32_t height, int32_t depth = 0,
                                                       RenderTextureFormat format = RenderTextureFormat::ARGB32,
                                                       FilterMode filter = FilterMode::Bilinear);
    // Gives a temporary texture back to the pool (null is ignored; a texture that was not
    // borrowed, or was given back already, is logged and not counted).
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures borrowed and not yet given back.
    static int32_t temporaryInUse();
    // Given-back textures the pool keeps for later requests.
    static int32_t temporaryFree();
    // Empties the pool's free list (the textures borrowed now stay counted).
    static void ClearTemporaryPool();

private:
    int32_t width_;
    int32_t height_;
    int32_t depth_;
    RenderTextureFormat format_;
    FilterMode filterMode_ = FilterMode::Bilinear;
    bool temporary_ = false;  // lent by the temporary pool and not given back
    int64_t contentsGeneration_ = 0;
    mutable std::vector<uint8_t> pixels_;  // empty until first used
};

}  // namespace engine
