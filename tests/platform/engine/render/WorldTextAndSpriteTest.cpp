// World texts and sprites: a text mesh's renderer measures the text from the font's advances
// at its size, and a sprite renderer its sprite's rectangle, both in world units through the
// node's scale and placement; a disabled component gets neither per-frame nor late calls.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/assets/Font.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TextMesh.h"
#include "platform/engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using WorldTextAndSpriteTest = noxtest::EngineTest;

std::shared_ptr<Font> TitleFont() {
    auto font = std::make_shared<Font>("title", 32.0f, 10.0f);
    font->SetFontSize(28);
    font->SetAdvance(U'B', 20);
    font->SetAdvance(U'o', 14);
    return font;
}

TEST_F(WorldTextAndSpriteTest, TextBoundsComeFromTheAdvancesAtTheSizeThroughTheNodeScale) {
    GameObject* go = GameObject::Create("name");
    auto* text = go->AddComponent<TextMesh>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->bounds().size(), Vector3{});  // no font, no text
    text->SetFont(TitleFont());
    text->SetText("Bo?");  // 20 + 14 + 10 (the default advance) at the table's size 28
    text->SetFontSize(56);  // twice the table's size
    go->transform()->SetPosition({1, 2, 3});
    go->transform()->SetLocalScale({0.5f, 0.5f, 1});
    const Bounds b = renderer->bounds();
    EXPECT_NEAR(b.size().x, 44 * 2 / 100.0f * 0.5f, 1e-5f);
    EXPECT_NEAR(b.size().y, 32 * 2 / 100.0f * 0.5f, 1e-5f);
    EXPECT_EQ(b.center, (Vector3{1, 2, 3}));
    text->SetCharacterSize(2);
    EXPECT_NEAR(renderer->bounds().size().x, 0.88f, 1e-5f);
}

TEST_F(WorldTextAndSpriteTest, SpriteBoundsAreItsRectangleAtItsPixelsPerUnit) {
    GameObject* go = GameObject::Create("badge");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    EXPECT_EQ(renderer->bounds().size(), Vector3{});
    auto sprite = std::make_shared<Sprite>("badge", Rect(0, 0, 200, 50));
    renderer->SetSprite(sprite);
    go->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(renderer->bounds().size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(renderer->bounds().size().y, 1.0f, 1e-5f);
    renderer->SetColor(Color::red());
    EXPECT_EQ(renderer->color(), Color::red());
}

TEST_F(WorldTextAndSpriteTest, AFontHasOneMaterialWithItsAtlasAsMainTexture) {
    auto font = TitleFont();
    ASSERT_NE(font->material(), nullptr);
    EXPECT_EQ(font->material(), font->material());
    EXPECT_NE(font->material()->mainTexture(), nullptr);
}

class CountingComponent : public Component {
public:
    int updates = 0, lates = 0;

protected:
    void Update() override { ++updates; }
    void LateUpdate() override { ++lates; }
};

TEST_F(WorldTextAndSpriteTest, ADisabledComponentGetsNoFrameCalls) {
    auto* c = GameObject::Create("c")->AddComponent<CountingComponent>();
    Frames(2);
    EXPECT_EQ(c->updates, 2);
    c->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(c->updates, 2);
    EXPECT_EQ(c->lates, 2);
    c->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(c->lates, 3);
}

}  // namespace
