// Picture decoding of arbitrary bytes (web pictures and streaming-asset pictures come from
// outside): a decode either fails with a reason or gives exactly width * height * 4 bytes
// within the limits; never a crash, and never an allocation sized by an unchecked header.
#include <cstdint>
#include <span>
#include <string>

#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/assets/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const engine::ImageLimits limits{1u << 20, 512, 512};
    engine::DecodedImage image;
    std::string error;
    if (engine::ImageDecoder::Decode(bytes, limits, image, error)) {
        if (image.width < 1 || image.height < 1 || image.width > limits.maxWidth || image.height > limits.maxHeight ||
            image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
            __builtin_trap();
    } else if (error.empty() || !image.pixels.empty()) {
        __builtin_trap();
    }
    engine::Texture2D texture("fuzz", 2, 2);
    const bool loaded = texture.LoadImage(bytes, error, limits);
    if (!loaded && (texture.width() != 2 || !texture.pixels().empty())) __builtin_trap();
    return 0;
}
