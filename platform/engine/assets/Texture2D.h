#pragma once
// A texture asset: its name and size in pixels. Nothing is sampled headless; the size is what
// layout and sprite code read. A texture made from a picture (LoadImage) or made empty with a
// format (the second constructor) holds pixels; ReadPixels fills them from the active render
// texture. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    Texture2D(std::string name, int32_t width, int32_t height) : name_(std::move(name)), width_(width), height_(height) {}

    // From the bytes of a PNG file (the size is read from its header) or of a description
    // {"width": 256, "height": 128}. Null, with the reason in error, when the bytes are neither
    // or a size is not a whole number in 1..65536.
    static std::shared_ptr<Texture2D> FromBytes(std::string name, const std::vector<uint8_t>& bytes, std::string& error);

    // Pixel layouts: 32 bits, one byte per channel. ARGB32 is that of textures made from
    // pictures. RGB24 has no alpha: its pixels are held as the others are, with an alpha of
    // 255 (ReadPixels writes it so).
    enum class Format : int32_t { RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

    // An image of the size (sides below 1 made 1) holding transparent black pixels.
    Texture2D(int32_t width, int32_t height, Format format, bool mipChain);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Format format() const { return format_; }

    // Replaces the size and pixels with the picture decoded from PNG or JPEG file bytes (the
    // limits are checked before decoding). False, with the reason in error and the texture
    // unchanged, when the bytes cannot be decoded.
    [[nodiscard]] bool LoadImage(std::span<const uint8_t> bytes, std::string& error, const ImageLimits& limits = {});
    // The decoded pixels (r, g, b, a; bottom row first); empty unless LoadImage succeeded.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Copies the rectangle `source` (pixels, from the bottom left) of the active render texture
    // to (destX, destY) of this texture, the parts outside either image left out. False, with an
    // error logged, when no render texture is active.
    bool ReadPixels(Rect source, int32_t destX, int32_t destY);
    // Uploads the pixels; nothing to do headless.
    void Apply() {}

protected:
    // Destroying a texture marks it destroyed at once and frees its pixels; holders see
    // IsDestroyed.
    void OnDestroyRequested() override {
        MarkDestroyed();
        pixels_.clear();
        pixels_.shrink_to_fit();
    }

private:
    std::string name_;
    int32_t width_;
    int32_t height_;
    Format format_ = Format::ARGB32;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
