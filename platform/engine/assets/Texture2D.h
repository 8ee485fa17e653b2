#pragma once
// A texture asset: its name and size in pixels. Nothing is decoded or sampled headless; the
// size is what layout and sprite code read. Held by shared_ptr. Main thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/JsonFields.h"
#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/scene/Object.h"

namespace engine {

class Texture2D : public Object {
public:
    Texture2D(std::string name, int32_t width, int32_t height) : name_(std::move(name)), width_(width), height_(height) {}

    // From the bytes of a PNG file (the size is read from its header) or of a description
    // {"width": 256, "height": 128}. Null, with the reason in error, when the bytes are neither
    // or a size is not a whole number in 1..65536.
    static std::shared_ptr<Texture2D> FromBytes(std::string name, const std::vector<uint8_t>& bytes, std::string& error);

    // The pixel layout of textures made from pictures: 32 bits, one byte per channel.
    enum class Format : int32_t { ARGB32 = 5 };

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    Format format() const { return Format::ARGB32; }

    // Replaces the size and pixels with the picture decoded from PNG or JPEG file bytes (the
    // limits are checked before decoding). False, with the reason in error and the texture
    // unchanged, when the bytes cannot be decoded.
    [[nodiscard]] bool LoadImage(std::span<const uint8_t> bytes, std::string& error, const ImageLimits& limits = {});
    // The decoded pixels (r, g, b, a; bottom row first); empty unless LoadImage succeeded.
    const std::vector<uint8_t>& pixels() const { return pixels_; }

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
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
