#pragma once
// Decodes PNG and JPEG file bytes into 32-bit pixels (r, g, b, a per pixel, rows bottom to top
// as textures store them). The byte count and the width and height read from the file's
// header are checked against the limits before any pixel memory is allocated, so a tiny file
// that claims a huge picture is refused without allocating for it. Corrupt data is reported
// as an error, never a crash. Any thread (no engine state).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct ImageLimits {
    size_t maxBytes = 16u << 20;  // encoded file size
    int32_t maxWidth = 4096;      // pixels
    int32_t maxHeight = 4096;     // pixels
};

struct DecodedImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4 bytes, RGBA, bottom row first
};

class ImageDecoder {
public:
    enum class Format { Unknown, Png, Jpeg };

    // The format the bytes' signature names.
    static Format Sniff(std::span<const uint8_t> bytes);
    // Decodes into out; false with the reason in error (out untouched) when the bytes are not
    // a PNG or JPEG picture, break the limits, or are corrupt.
    [[nodiscard]] static bool Decode(std::span<const uint8_t> bytes, const ImageLimits& limits, DecodedImage& out,
                                     std::string& error);
};

}  // namespace engine
