// Rendering a camera into a render texture: the pattern and what each clear leaves, image
// passes in order, reading the active target into an image, PNG encoding, and the long date.
#include <gtest/gtest.h>

#include "platform/engine/DateText.h"
#include "platform/engine/ImageConversion.h"
#include "platform/engine/assets/ImageDecoder.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/render/ImageEffect.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Paints the source's covered pixels' blue channel with its mark, then copies.
struct Mark : Component, IImageEffect {
    // Blue value this pass stamps on pixel (0, 0), so a test can tell which pass wrote last.
    uint8_t mark = 0;
    // Borrowed from the test, which must keep the vector alive while the camera renders; null
    // means the run is not recorded.
    std::vector<uint8_t>* order = nullptr;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // The whole image is copied first, because a copy made after SetPixel would overwrite the
        // mark.
        Graphics::Blit(source, destination);
        destination.SetPixel(0, 0, {1, 2, mark, 255});
        if (order) order->push_back(mark);
    }
};

class RenderTextureTest : public noxtest::EngineTest {};

// The 17 by 17 target has a middle row and column at index 8. The corners and the centre are
// covered by the pattern, while (8, 0) and (16, 9) are not, so those two show what the clear left
// behind.
TEST_F(RenderTextureTest, ACameraRendersThePatternOverWhatItsClearLeaves) {
    Camera* camera = GameObject::Create("cam")->AddComponent<Camera>();
    camera->Render();  // no target: nothing
    auto target = std::make_shared<RenderTexture>(17, 17, 24);
    // A value that neither clear colour produces, so an uncovered pixel still holding it proves
    // that nothing cleared it.
    target->Fill({9, 9, 9, 9});
    camera->targetTexture = target;
    struct Case {
        CameraClearFlags clear;
        Color32 empty;  // what an uncovered pixel shows
    };
    // CameraClearFlags::Nothing has to come first: the target is filled only once, before the
    // loop, and the other two cases overwrite the nines in the uncovered pixels.
    for (const Case& c : {Case{CameraClearFlags::Nothing, {9, 9, 9, 9}}, Case{CameraClearFlags::Skybox, Camera::kSkyColor},
                          Case{CameraClearFlags::SolidColor, {0, 255, 0, 128}}}) {
        camera->clearFlags = c.clear;
        // An alpha of 128 / 255 comes back as byte 128 in the solid-colour case, and a green of 1
        // as 255. The colour is set in each case, so the first two also show that it is not used
        // there.
        camera->backgroundColor = Color(0, 1, 0, 128 / 255.0f);
        camera->Render();
        EXPECT_EQ(target->GetPixel(0, 0), Camera::PatternColor(0, 0, 17, 17));
        EXPECT_EQ(target->GetPixel(16, 16), Camera::PatternColor(16, 16, 17, 17));
        EXPECT_EQ(target->GetPixel(8, 0), c.empty);
        EXPECT_EQ(target->GetPixel(16, 9), c.empty);
        EXPECT_EQ(target->GetPixel(8, 8), Camera::PatternColor(8, 8, 17, 17));
    }
    EXPECT_EQ(Camera::PatternColor(16, 16, 17, 17), (Color32{255, 255, 96, 255}));
}

TEST_F(RenderTextureTest, ImagePassesRunInComponentOrderAndTheLastWritesTheTarget) {
    GameObject* object = GameObject::Create("cam");
    Camera* camera = object->AddComponent<Camera>();
    std::vector<uint8_t> order;
    auto* first = object->AddComponent<Mark>();
    first->mark = 1;
    first->order = &order;
    auto* second = object->AddComponent<Mark>();
    second->mark = 2;
    second->order = &order;
    auto* off = object->AddComponent<Mark>();
    off->mark = 3;
    off->order = &order;
    // A disabled pass must neither run nor break the chain, so 3 may not show up in the order or
    // in the target.
    off->SetEnabled(false);
    camera->targetTexture = std::make_shared<RenderTexture>(16, 16, 0);
    camera->Render();
    EXPECT_EQ(order, (std::vector<uint8_t>{1, 2}));
    // Both passes write this pixel, so blue 2 shows that the second one's output is what reached
    // the target.
    EXPECT_EQ(camera->targetTexture->GetPixel(0, 0), (Color32{1, 2, 2, 255}));
    // No pass marks (1, 1), so the camera's pattern must have come through both copies unchanged.
    EXPECT_EQ(camera->targetTexture->GetPixel(1, 1), Camera::PatternColor(1, 1, 16, 16));
}

TEST_F(RenderTextureTest, ReadPixelsCopiesFromTheActiveTargetAndPngKeepsThePixels) {
    Texture2D image(4, 3, Texture2D::Format::RGBA32, false);
    EXPECT_FALSE(image.ReadPixels({0, 0, 4, 3}, 0, 0));  // nothing active
    EXPECT_TRUE(HasLog(LogType::Error, "no render texture is active"));
    // Each pixel holds ten times its own coordinates in red and green, so a copied pixel tells
    // where it came from.
    auto source = std::make_shared<RenderTexture>(3, 3, 0);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 3; ++x) source->SetPixel(x, y, {static_cast<uint8_t>(10 * x), static_cast<uint8_t>(10 * y), 1, 255});
    RenderTexture::SetActive(source);
    // The rectangle asks for columns 1 to 5, but the source has only 0 to 2. Columns 1 and 2 land
    // in image columns 0 and 1, the rest of the image stays as it was, and the call still
    // succeeds.
    ASSERT_TRUE(image.ReadPixels({1, 0, 5, 3}, 0, 0));  // the part beyond the source is left out
    EXPECT_EQ(image.pixels()[0], 10);  // (1, 0) went to (0, 0)
    // Four bytes a pixel and four pixels a row: (2 * 4 + 1) * 4 + 1 = 37 is the green byte of (1,
    // 2), which is 10 * 2 = 20 from source row 2.
    EXPECT_EQ(image.pixels()[(2 * 4 + 1) * 4 + 1], 20);  // (2, 2) went to (1, 2)
    EXPECT_EQ(image.pixels()[(0 * 4 + 2) * 4 + 3], 0);   // nothing for (2, 0)

    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(image);
    DecodedImage decoded;
    std::string error;
    ASSERT_TRUE(ImageDecoder::Decode(png, {}, decoded, error)) << error;
    EXPECT_EQ(decoded.width, 4);
    // Equal bytes mean that row order, channel order and alpha, including the untouched zero
    // pixels, all survive the round trip.
    EXPECT_EQ(decoded.pixels, image.pixels());
    // A texture made from a size alone encodes as opaque mid-grey.
    ASSERT_TRUE(ImageDecoder::Decode(ImageConversion::EncodeToPNG(Texture2D("sized", 2, 2)), {}, decoded, error));
    EXPECT_EQ(decoded.pixels, (std::vector<uint8_t>{128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255}));
    // This drops the last owner. The active target does not keep its texture alive, so a caller
    // has to hold on to it for as long as it reads from it.
    source.reset();
    EXPECT_EQ(RenderTexture::active(), nullptr);  // gone with the texture
}

TEST_F(RenderTextureTest, TheTemporaryPoolLendsGivenBackTexturesBySizeDepthAndFormat) {
    auto a = RenderTexture::GetTemporary(64, 32, 16);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 1);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);  // given back already: logged, not counted
    EXPECT_EQ(CountLog(LogType::Warning), 1);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
    EXPECT_EQ(RenderTexture::temporaryFree(), 1);
    // Same size as the free texture but another depth, and next the same depth with the sides
    // swapped: neither may be served from the pool.
    auto otherDepth = RenderTexture::GetTemporary(64, 32, 24);
    auto otherSize = RenderTexture::GetTemporary(32, 64, 16);
    EXPECT_NE(otherDepth, a);
    EXPECT_NE(otherSize, a);
    // The exact match gets the same object back, which the test can compare because it still holds
    // its own pointer to it.
    EXPECT_EQ(RenderTexture::GetTemporary(64, 32, 16), a);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 3);
    for (const auto& t : {a, otherDepth, otherSize}) RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::temporaryInUse(), 0);
}

TEST_F(RenderTextureTest, ReleasingTheStorageKeepsTheTextureAndCountsTheLostContents) {
    auto t = std::make_shared<RenderTexture>(4, 4, 16);
    t->Fill({5, 6, 7, 8});
    // The generation goes up each time the contents are lost, here from 0 to 3: once for Release
    // and once for each of the two size changes. Filling does not count.
    EXPECT_EQ(t->contentsGeneration(), 0);
    t->Release();
    EXPECT_EQ(t->contentsGeneration(), 1);
    EXPECT_EQ(t->GetPixel(1, 1), (Color32{0, 0, 0, 0}));
    t->SetWidth(8);
    // A height of 0 is raised to 1, so the storage is 8 * 1 * 4 = 32 bytes and not empty.
    t->SetHeight(0);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->height(), 1);
    EXPECT_EQ(t->pixels().size(), 8u * 1u * 4u);
    EXPECT_EQ(t->contentsGeneration(), 3);
}

// The weekday is worked out from the date, and the day has no leading zero. 2024 is a leap year
// and 2025 is not, so the last two inputs name no real day.
TEST(DateTextTest, TheLongDateForm) {
    EXPECT_EQ(DateText::LongDate(2026, 12, 30), "Wednesday, December 30, 2026");
    EXPECT_EQ(DateText::LongDate(2026, 1, 1), "Thursday, January 1, 2026");
    EXPECT_EQ(DateText::LongDate(2024, 2, 29), "Thursday, February 29, 2024");
    EXPECT_EQ(DateText::LongDate(2025, 2, 29), "");
    EXPECT_EQ(DateText::LongDate(2025, 13, 1), "");
}

}  // namespace
