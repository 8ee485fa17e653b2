// The image's mesh by type and fill (vertex counts, covered area and extent, worked by hand
// over a 100 x 50 rect at the origin), native sizes from sprite and texture, and the clamped
// fill amount.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using ImageTest = noxtest::EngineTest;

// Sum of the triangles' areas and the box round all vertices.
struct MeshShape {
    // Triangle areas are added without regard to overlap, so the sum equals the covered area only
    // while no two triangles lie on top of each other. Doubled quads show up as too large a
    // figure.
    float area = 0;
    Rect bounds;
};

// Reads the mesh through its index list for the area and through its vertex list for the bounds,
// so a vertex that no triangle uses still widens the box.
MeshShape ShapeOf(const VertexHelper& mesh) {
    MeshShape s;
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Adding 2 to i, rather than taking 2 from the unsigned size, keeps an empty index list from
    // wrapping round to a huge bound.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        // Half the cross product of two edges. The absolute value makes the winding irrelevant: a
        // full 100 x 50 quad gives 2500 + 2500 = 5000 whichever way its triangles turn.
        s.area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    // The box starts inside out, so the first vertex sets all four sides.
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const UIVertex& u : v) {
        x0 = std::min(x0, u.position.x);
        y0 = std::min(y0, u.position.y);
        x1 = std::max(x1, u.position.x);
        y1 = std::max(y1, u.position.y);
    }
    // Without vertices the sides still hold their extreme start values, so the bounds stay at
    // their default.
    if (!v.empty()) s.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
    return s;
}

// The sprite's uv covers the whole texture. In the border, x and z are the left and right widths,
// y and w the bottom and top ones, in pixels. At 100 pixels per unit one pixel is one UI unit; at
// 200 a 32 px sprite is 16 units wide.
std::shared_ptr<Sprite> MakeSprite(float w, float h, float ppu = 100, Vector4 border = {}) {
    auto sprite = std::make_shared<Sprite>("s", Rect{0, 0, w, h}, Rect{0, 0, 1, 1});
    sprite->SetPixelsPerUnit(ppu);
    sprite->SetBorder(border);
    return sprite;
}

TEST_F(ImageTest, MeshFollowsTypeAndFill) {
    using T = Image::Type;
    using F = Image::FillMethod;
    // Setup changes only what differs from a new image, which is simple, full, and radial 360
    // clockwise from the bottom once its type is filled. Quads have four vertices each: 100 / 32
    // and 50 / 32 round up to 4 x 2 tiles, so 8 quads and 32 vertices. Borders of 60 + 60 exceed
    // the width of 100, leaving 2 columns by 3 rows, 24 vertices. Radial cuts go by true angle:
    // half of radial 90 is a 45 degree ray meeting the top edge at (50, 50), a triangle of 50 * 50
    // / 2 = 1250.
    struct Case {
        std::string name;
        std::function<void(Image&)> setup;
        int32_t vertices;
        float area;
        Rect bounds;
    };
    const Case cases[] = {
        {"simple", [](Image&) {}, 4, 5000, {0, 0, 100, 50}},
        {"simple keeps the sprite's aspect, centred",
         [](Image& i) { i.SetSprite(MakeSprite(64, 64)); i.SetPreserveAspect(true); }, 4, 2500, {25, 0, 50, 50}},
        {"horizontal half from the left",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Horizontal); i.SetFillAmount(0.5f); }, 4, 2500, {0, 0, 50, 50}},
        {"horizontal half from the right",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Horizontal); i.SetFillOrigin(1); i.SetFillAmount(0.5f); },
         4, 2500, {50, 0, 50, 50}},
        {"vertical quarter from the top",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Vertical); i.SetFillOrigin(1); i.SetFillAmount(0.25f); },
         4, 1250, {0, 37.5f, 100, 12.5f}},
        {"fill of 0 draws nothing", [](Image& i) { i.SetType(T::Filled); i.SetFillAmount(0); }, 0, 0, {}},
        {"radial 360 quarter from the bottom, clockwise: the bottom-left quarter",
         [](Image& i) { i.SetType(T::Filled); i.SetFillAmount(0.25f); }, 4, 1250, {0, 0, 50, 25}},
        {"radial 360 full", [](Image& i) { i.SetType(T::Filled); }, 7, 5000, {0, 0, 100, 50}},
        {"radial 90 half about the bottom-left corner",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Radial90); i.SetFillAmount(0.5f); }, 3, 1250, {0, 0, 50, 50}},
        {"radial 180 half about the bottom middle: the left half",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Radial180); i.SetFillAmount(0.5f); }, 4, 2500, {0, 0, 50, 50}},
        {"radial 180 half counter-clockwise: the right half",
         [](Image& i) { i.SetType(T::Filled); i.SetFillMethod(F::Radial180); i.SetFillClockwise(false); i.SetFillAmount(0.5f); },
         4, 2500, {50, 0, 50, 50}},
        {"sliced: nine quads",
         [](Image& i) { i.SetType(T::Sliced); i.SetSprite(MakeSprite(64, 64, 100, {10, 10, 10, 10})); }, 36, 5000, {0, 0, 100, 50}},
        {"sliced borders wider than the rect shrink and the middle column goes",
         [](Image& i) { i.SetType(T::Sliced); i.SetSprite(MakeSprite(128, 64, 100, {60, 10, 60, 10})); }, 24, 5000, {0, 0, 100, 50}},
        {"sliced without a border is simple",
         [](Image& i) { i.SetType(T::Sliced); i.SetSprite(MakeSprite(64, 64)); }, 4, 5000, {0, 0, 100, 50}},
        {"tiled 32 px tiles: 4 x 2, the last cut",
         [](Image& i) { i.SetType(T::Tiled); i.SetSprite(MakeSprite(32, 32)); }, 32, 5000, {0, 0, 100, 50}},
        {"tiled at 200 ppu: 16 unit tiles, 7 x 4",
         [](Image& i) { i.SetType(T::Tiled); i.SetSprite(MakeSprite(32, 32, 200)); }, 112, 5000, {0, 0, 100, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new image for each case, so no type, sprite or fill carries over from the one before.
        auto* image = GameObject::Create("image")->AddComponent<Image>();
        image->SetRect({0, 0, 100, 50});
        c.setup(*image);
        image->Rebuild();
        EXPECT_EQ(image->mesh().currentVertCount(), c.vertices);
        const MeshShape shape = ShapeOf(image->mesh());
        EXPECT_NEAR(shape.area, c.area, 0.05f);
        // An empty mesh has no extent to compare; its area of 0 has been checked by now.
        if (c.vertices == 0) continue;
        EXPECT_NEAR(shape.bounds.x, c.bounds.x, 1e-3f);
        EXPECT_NEAR(shape.bounds.y, c.bounds.y, 1e-3f);
        EXPECT_NEAR(shape.bounds.width, c.bounds.width, 1e-3f);
        EXPECT_NEAR(shape.bounds.height, c.bounds.height, 1e-3f);
    }
}

TEST_F(ImageTest, CutQuadsShowTheMatchingCutOfTheSprite) {
    auto* image = GameObject::Create("image")->AddComponent<Image>();
    image->SetRect({0, 0, 100, 50});
    // The uv rect starts at 0.5 instead of 0, so a mesh that left out the sprite's offset in the
    // texture would fail. Half filled, the right edge is at 0.5 + 0.5 * 0.5 = 0.75.
    image->SetSprite(std::make_shared<Sprite>("s", Rect{0, 0, 32, 32}, Rect{0.5f, 0, 0.5f, 0.5f}));
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.5f);
    image->Rebuild();
    float maxU = 0;
    for (const UIVertex& v : image->mesh().vertices()) maxU = std::max(maxU, v.uv0.x);
    EXPECT_FLOAT_EQ(maxU, 0.75f);  // half of the sprite's uv width

    // The fill amount is still 0.5 here, yet the tiles cover the full width: only the filled type
    // uses it.
    image->SetType(Image::Type::Tiled);  // the last column is 4 of 32 units wide
    image->Rebuild();
    const auto& v = image->mesh().vertices();
    // Stops the test before the fixed index below could run past the end.
    ASSERT_EQ(v.size(), 32u);
    // Quads run along a row from the left, and the third vertex of each is its top right corner.
    // Three full tiles end at 96, so the fourth shows 4 of 32 units and its u ends at 0.5625.
    const UIVertex& topRightOfLastColumn = v[3 * 4 + 2];  // fourth quad of the first row
    EXPECT_FLOAT_EQ(topRightOfLastColumn.position.x, 100);
    EXPECT_FLOAT_EQ(topRightOfLastColumn.uv0.x, 0.5f + 0.5f * 4 / 32);
}

TEST_F(ImageTest, FillAmountIsClampedAndChangesMarkTheMeshDirty) {
    auto* image = GameObject::Create("image")->AddComponent<Image>();
    // The rebuild clears the dirty flag, so the checks below see only what the setters do.
    image->Rebuild();
    image->SetFillAmount(2.5f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_FALSE(image->verticesDirty());  // still 1: nothing changed
    image->SetFillAmount(-1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
    EXPECT_TRUE(image->verticesDirty());
    // NaN compares false with any bound, so it needs care in a clamp. The amount was 0 before this
    // call and must still read 0.
    image->SetFillAmount(std::nanf(""));
    EXPECT_FLOAT_EQ(image->fillAmount(), 0);
}

TEST_F(ImageTest, NativeSizeComesFromTheSpriteOrTheTexture) {
    GameObject* go = GameObject::Create("icon");
    auto* rect = go->AddComponent<RectTransform>();
    // Stretched anchors tie the size to the parent. Taking the native size has to pull the maximum
    // anchor back onto the minimum, or the size would not be the sprite's own.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    auto* image = go->AddComponent<Image>();
    image->SetNativeSize();  // no sprite: nothing
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    // 64 x 32 pixels at 200 pixels per unit come to 32 x 16 units, as 100 pixels per unit is one
    // to one.
    image->SetSprite(MakeSprite(64, 32, 200));
    image->SetNativeSize();
    EXPECT_EQ(rect->anchorMax(), Vector2(0, 0));
    EXPECT_EQ(rect->rect().size(), Vector2(32, 16));
    image->Rebuild();
    EXPECT_NEAR(ShapeOf(image->mesh()).area, 32 * 16, 1e-3f);  // the mesh follows the rect transform

    auto* raw = GameObject::Create("photo")->AddComponent<RawImage>();
    raw->SetTexture(std::make_shared<Texture2D>("t", 256, 128));
    // Only the left half of the texture is shown, so the native width is 256 * 0.5 = 128 while the
    // height stays 128.
    raw->SetUvRect({0, 0, 0.5f, 1});
    raw->SetNativeSize();
    EXPECT_EQ(raw->rect().size(), Vector2(128, 128));
    raw->Rebuild();
    ASSERT_EQ(raw->mesh().currentVertCount(), 4);
    EXPECT_FLOAT_EQ(raw->mesh().vertices()[2].uv0.x, 0.5f);
}

// Sizes are divided by the pixels per unit, so 0 is refused with an error and the earlier 50
// stays. A negative border width is raised to 0 instead.
TEST_F(ImageTest, SpriteRefusesABadPixelsPerUnit) {
    auto sprite = MakeSprite(10, 10, 50);
    sprite->SetPixelsPerUnit(0);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 50);
    EXPECT_TRUE(HasLog(LogType::Error, "pixels per unit must be above 0"));
    sprite->SetBorder({-1, 2, 3, 4});
    EXPECT_EQ(sprite->border().x, 0);
}

}  // namespace
