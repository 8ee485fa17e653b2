/*
 * Makes textures in two ways: FromBytes learns only a size, from a PNG header or a JSON
 * description, and leaves the pixel buffer empty, while LoadImage decodes a whole picture and
 * takes over its size and pixels. ReadPixels copies a clipped rectangle from the active render
 * texture, first allocating the buffer if the texture has none. Pixels are four bytes each,
 * whatever the format, and both images are indexed row by row.
 */
#include "platform/engine/assets/Texture2D.h"

#include <algorithm>

#include <cmath>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.h"
#include "platform/engine/render/RenderTexture.h"

namespace engine {
namespace {
constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Held in 64 bits like the parsed sizes, so a header value near 2^32 is compared as it stands and
// cannot turn negative.
constexpr int64_t kMaxSide = 65536;

// PNG stores its integers high byte first: 00 00 01 00 reads as 256. Each byte is widened before
// the shift so that a high top byte does not shift into an int's sign bit.
uint32_t BigEndian32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool IsPng(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= sizeof(kPngSignature) && std::equal(std::begin(kPngSignature), std::end(kPngSignature), bytes.begin());
}
}  // namespace

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::string name, const std::vector<uint8_t>& bytes, std::string& error) {
    int64_t width = 0, height = 0;
    if (IsPng(bytes)) {
        // Signature, then the first chunk: length (4), "IHDR" (4), width (4), height (4).
        if (bytes.size() < 24 || std::string(bytes.begin() + 12, bytes.begin() + 16) != "IHDR") {
            error = "PNG without an image header";
            return nullptr;
        }
        width = BigEndian32(bytes.data() + 16);
        height = BigEndian32(bytes.data() + 20);
    } else {
        std::string parseError;
        auto d = json::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &parseError);
        if (!d || !d->is_object()) {
            error = "neither a PNG image nor a texture description" + (parseError.empty() ? "" : ": " + parseError);
            return nullptr;
        }
        const json::Value& w = json::Member(*d, "width");
        const json::Value& h = json::Member(*d, "height");
        // A number written as 256.0 is a float in JSON and is refused.
        if (!w.is_number_integer() || !h.is_number_integer()) {
            error = "texture description needs whole numbers \"width\" and \"height\"";
            return nullptr;
        }
        width = w.get<int64_t>();
        height = h.get<int64_t>();
    }
    // Both branches meet here, and the check must precede the narrowing to int32_t below.
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide) {
        error = "texture size " + std::to_string(width) + "x" + std::to_string(height) + " outside 1..65536";
        return nullptr;
    }
    return std::make_shared<Texture2D>(std::move(name), static_cast<int32_t>(width), static_cast<int32_t>(height));
}

// The buffer's size uses the clamped members, which are declared, and so initialised, before it: 0
// x 5 becomes 1 x 5 with 20 bytes. The mip flag is ignored.
Texture2D::Texture2D(int32_t width, int32_t height, Format format, bool)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

bool Texture2D::ReadPixels(Rect source, int32_t destX, int32_t destY) {
    const std::shared_ptr<RenderTexture> from = RenderTexture::active();
    if (!from) {
        Debug::LogError("Texture2D.ReadPixels: no render texture is active");
        return false;
    }
    // The buffer is empty after FromBytes; it must have its full size before the copy writes by
    // index.
    if (pixels_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4)
        pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    // Floor keeps negative origins on the right pixel: -0.5 becomes -1, where a plain cast would
    // give 0.
    const int32_t sx = static_cast<int32_t>(std::floor(source.x)), sy = static_cast<int32_t>(std::floor(source.y));
    const int32_t w = static_cast<int32_t>(source.width), h = static_cast<int32_t>(source.height);
    for (int32_t row = 0; row < h; ++row) {
        const int32_t fy = sy + row, ty = destY + row;
        // Clipping is done per row and per column, so a rectangle partly outside still copies its
        // overlap, and a zero or negative size copies nothing.
        if (fy < 0 || fy >= from->height() || ty < 0 || ty >= height_) continue;
        for (int32_t col = 0; col < w; ++col) {
            const int32_t fx = sx + col, tx = destX + col;
            if (fx < 0 || fx >= from->width() || tx < 0 || tx >= width_) continue;
            // In a texture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
            std::memcpy(&pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4],
                        &from->pixels()[(static_cast<size_t>(fy) * from->width() + fx) * 4], 4);
            if (format_ == Format::RGB24) pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4 + 3] = 255;
        }
    }
    return true;
}

// Decoding goes into a local image, so a failure leaves the size and pixels as they were.
bool Texture2D::LoadImage(std::span<const uint8_t> bytes, std::string& error, const ImageLimits& limits) {
    DecodedImage image;
    if (!ImageDecoder::Decode(bytes, limits, image, error)) return false;
    width_ = image.width;
    height_ = image.height;
    pixels_ = std::move(image.pixels);
    return true;
}

}  // namespace engine
