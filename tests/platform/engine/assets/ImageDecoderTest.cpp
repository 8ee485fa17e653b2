// Pictures from file bytes: PNG and JPEG decode to the right size and pixels (bottom row
// first), the limits are checked from the header before decoding, and broken bytes are
// refused with a reason. Textures take the picture; sprites are made over a texture
// rectangle with a pivot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Sprite.h"
#include "support/EngineFixture.h"
#include "support/PictureBytes.h"

namespace noxtest {
namespace {

using engine::DecodedImage;
using engine::ImageDecoder;
using engine::ImageLimits;

// The pixel at (x, y) counted from the top-left, as the pattern was written.
const uint8_t* TopLeftPixel(const DecodedImage& image, int x, int y) {
    return image.pixels.data() + (static_cast<size_t>(image.height - 1 - y) * image.width + x) * 4;
}

TEST(ImageDecoderTest, PngAndJpegDecodeToTheirSizeWithTheBottomRowFirst) {
    for (const auto& [name, bytes, tolerance] :
         std::vector<std::tuple<std::string, std::vector<uint8_t>, int>>{{"png", PngBytes(5, 3), 0}, {"jpeg", JpegBytes(5, 3), 20}}) {
        SCOPED_TRACE(name);
        DecodedImage image;
        std::string error;
        ASSERT_TRUE(ImageDecoder::Decode(bytes, {}, image, error)) << error;
        EXPECT_EQ(image.width, 5);
        EXPECT_EQ(image.height, 3);
        ASSERT_EQ(image.pixels.size(), 5u * 3 * 4);
        const uint8_t* p = TopLeftPixel(image, 4, 2);  // (160, 80, 200, 255)
        EXPECT_NEAR(p[0], 160, tolerance);
        EXPECT_NEAR(p[1], 80, tolerance);
        EXPECT_NEAR(p[2], 200, tolerance);
        EXPECT_EQ(p[3], 255);
        EXPECT_NEAR(TopLeftPixel(image, 0, 0)[1], 0, tolerance);
    }
}

// A 1x1 PNG whose header claims w x h (with a valid header checksum).
std::vector<uint8_t> PngHeaderOnly(uint32_t w, uint32_t h) {
    std::vector<uint8_t> bytes = PngBytes(1, 1);
    auto put = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
    };
    put(16, w);
    put(20, h);
    // The IHDR chunk's CRC covers its type and data (bytes 12..28).
    uint32_t crc = 0xffffffffu;
    for (size_t i = 12; i < 29; ++i) {
        crc ^= bytes[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put(29, ~crc);
    return bytes;
}

TEST(ImageDecoderTest, BadInputIsRefusedWithAReasonAndTheOutputUntouched) {
    std::vector<uint8_t> truncatedPng = PngBytes(8, 8);
    truncatedPng.resize(truncatedPng.size() / 2);
    std::vector<uint8_t> truncatedJpeg = JpegBytes(8, 8);
    truncatedJpeg.resize(40);
    std::vector<uint8_t> corruptJpeg = JpegBytes(8, 8);
    for (size_t i = 2; i < corruptJpeg.size(); i += 3) corruptJpeg[i] = 0xFF;
    const ImageLimits small{1000, 64, 64};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ImageLimits limits;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"empty", {}, {}, "neither a PNG nor a JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, {}, "neither a PNG nor a JPEG"},
        {"too many bytes", PngBytes(40, 40), ImageLimits{100, 4096, 4096}, "above the limit"},
        {"huge claimed size", PngHeaderOnly(100000, 100000), {}, "outside"},
        {"too wide for the limits", PngBytes(65, 2), small, "outside"},
        {"too tall for the limits", JpegBytes(2, 65), small, "outside"},
        {"truncated png", truncatedPng, {}, "PNG"},
        {"truncated jpeg", truncatedJpeg, {}, "JPEG"},
        {"corrupt jpeg", corruptJpeg, {}, "JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedImage image;
        image.width = 7;
        std::string error;
        EXPECT_FALSE(ImageDecoder::Decode(c.bytes, c.limits, image, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(image.width, 7);
        EXPECT_TRUE(image.pixels.empty());
    }
}

class TextureSpriteTest : public EngineTest {};

TEST_F(TextureSpriteTest, ATextureTakesThePictureAndASpriteCoversARectangleWithItsPivot) {
    auto shared = std::make_shared<engine::Texture2D>("avatar", 2, 2);
    std::string error;
    EXPECT_FALSE(shared->LoadImage(std::vector<uint8_t>{1, 2, 3}, error));
    EXPECT_EQ(shared->width(), 2);  // unchanged
    ASSERT_TRUE(shared->LoadImage(PngBytes(8, 4), error)) << error;
    EXPECT_EQ(shared->width(), 8);
    EXPECT_EQ(shared->height(), 4);
    EXPECT_EQ(shared->pixels().size(), 8u * 4 * 4);

    auto sprite = engine::Sprite::Create(shared, {2, 0, 4, 4}, {0, 0});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->texture(), shared);
    EXPECT_FLOAT_EQ(sprite->uv().x, 0.25f);
    EXPECT_FLOAT_EQ(sprite->uv().width, 0.5f);
    EXPECT_FLOAT_EQ(sprite->pivot().x, 0);
    EXPECT_EQ(sprite->name(), "avatar");

    EXPECT_EQ(engine::Sprite::Create(shared, {6, 0, 4, 4}, {0, 0}), nullptr);  // outside the texture
    EXPECT_EQ(engine::Sprite::Create(shared, {0, 0, 0, 4}, {0, 0}), nullptr);  // empty
    EXPECT_EQ(engine::Sprite::Create(nullptr, {0, 0, 1, 1}, {0, 0}), nullptr);
    EXPECT_TRUE(HasLog(engine::LogType::Error, "Sprite.Create"));

    // Destroying a made sprite and its texture marks both and frees the pixels.
    engine::Object::Destroy(sprite.get());
    engine::Object::Destroy(shared.get());
    EXPECT_TRUE(sprite->IsDestroyed());
    EXPECT_TRUE(shared->IsDestroyed());
    EXPECT_TRUE(shared->pixels().empty());
}

}  // namespace
}  // namespace noxtest
