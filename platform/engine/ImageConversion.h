#pragma once
// Encoding textures to image files. A texture made from a size alone has no pixels, so its
// image is the texture's size filled with one mid-grey colour: a real file that image readers
// accept, of the dimensions the texture has. JPEG always writes that grey; PNG writes a
// texture's own pixels when it holds them (8-bit RGBA, libpng). Any thread.
#include <cstdint>
#include <vector>

#include "platform/engine/assets/Texture2D.h"

namespace engine {

class ImageConversion {
public:
    static constexpr int kDefaultJpgQuality = 75;
    // The JPEG file's bytes (quality 1..100, clamped). Empty for a texture without pixels area.
    static std::vector<uint8_t> EncodeToJPG(const Texture2D& texture, int quality = kDefaultJpgQuality);
    // The PNG file's bytes (8-bit RGBA, top row first as the format stores them). Empty for a
    // texture without pixels area or when the encoder fails (logged).
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
};

}  // namespace engine
