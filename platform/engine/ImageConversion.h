#pragma once
// Encoding textures to image files. A headless texture has a size but no pixels, so the
// image is the texture's size filled with one mid-grey colour: a real JPEG file that image
// readers accept, of the dimensions the texture has. Any thread.
#include <cstdint>
#include <vector>

#include "platform/engine/assets/Texture2D.h"

namespace engine {

class ImageConversion {
public:
    static constexpr int kDefaultJpgQuality = 75;
    // The JPEG file's bytes (quality 1..100, clamped). Empty for a texture without pixels area.
    static std::vector<uint8_t> EncodeToJPG(const Texture2D& texture, int quality = kDefaultJpgQuality);
};

}  // namespace engine
