// Canvas sorting (root, nested, overriding), the scaler's factor from the screen against the
// reference resolution, and a scaled screen canvas laying a corner-anchored child on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "support/EngineFixture.h"
#include "support/VectorExpect.h"

using namespace engine;

using CanvasTest = noxtest::EngineTest;

TEST_F(CanvasTest, NestedCanvasDrawsInRootOrderUnlessOverriding) {
    GameObject* rootGo = GameObject::Create("root");
    auto* root = rootGo->AddComponent<Canvas>();
    root->SetSortingOrder(5);
    GameObject* innerGo = GameObject::Create("inner");
    innerGo->transform()->SetParent(rootGo->transform(), false);
    auto* inner = innerGo->AddComponent<Canvas>();
    // The order is stored at once but has no effect on renderOrder until overriding is switched
    // on.
    inner->SetSortingOrder(9);
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(inner->isRootCanvas());
    EXPECT_EQ(inner->rootCanvas(), root);
    EXPECT_EQ(inner->renderOrder(), 5);
    inner->SetOverrideSorting(true);
    EXPECT_EQ(inner->renderOrder(), 9);
}

// Each axis gives a ratio of screen to reference, and match weights them as exponents: (w /
// 1280)^(1 - match) * (h / 720)^match. For 2560x360 the ratios are 2 and 0.5, which cancel to 1 at
// match 0.5, where a plain average would give 1.25. For 640x360 both ratios are 0.5, so the match
// value makes no difference.
TEST_F(CanvasTest, ScaleWithScreenSizeBlendsWidthAndHeightInLogSpace) {
    GameObject* go = GameObject::Create("ui");
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    struct Case { float width, height, match, factor; };
    const Case cases[] = {
        {2560, 720, 0.0f, 2.0f},           {2560, 720, 1.0f, 1.0f},
        {2560, 720, 0.5f, std::sqrt(2.0f)}, {2560, 360, 0.5f, 1.0f},
        {640, 360, 0.3f, 0.5f},            {0, 720, 0.5f, 1.0f},  // no screen: neutral
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->FactorFor(c.width, c.height), c.factor, 1e-5f);
    }
    // In this mode the screen size is ignored and the set factor comes back unchanged.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetScaleFactor(1.25f);
    EXPECT_FLOAT_EQ(scaler->FactorFor(2560, 720), 1.25f);
}

TEST_F(CanvasTest, ScaledScreenCanvasPutsCornerAnchoredChildOnTheScreenCorner) {
    Screen::SetResolution(1920, 1080, true);
    Screen::SetDpi(480);
    EXPECT_FLOAT_EQ(Screen::dpi(), 480);
    GameObject* go = GameObject::Create("ui");
    auto* rect = go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1280, 720});
    // Runs the scaler directly, without waiting for a frame. Both ratios are 1.5 (1920 / 1280 and
    // 1080 / 720), so the result does not depend on the match value.
    scaler->Handle();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
    // The canvas rect is in canvas units: 1920x1080 divided by 1.5 is 1280x720, laid around a
    // centred pivot.
    EXPECT_EQ(rect->rect(), Rect(-640, -360, 1280, 720));

    GameObject* childGo = GameObject::Create("badge");
    childGo->transform()->SetParent(go->transform(), false);
    auto* child = childGo->AddComponent<RectTransform>();
    // Both anchors on one point make sizeDelta the plain size. With the pivot at (1, 1) too, a
    // zero anchored position puts the child's top right corner on the parent's.
    child->SetAnchorMin({1, 1});
    child->SetAnchorMax({1, 1});
    child->SetPivot({1, 1});
    child->SetSizeDelta({100, 50});
    child->SetAnchoredPosition({0, 0});
    // Index 0 is the bottom left corner and index 2 the top right. World corners include the
    // canvas scale, so the 100x50 child covers 150x75 on the screen.
    const auto corners = child->GetWorldCorners();
    noxtest::ExpectNear(corners[2], {1920, 1080, 0});
    noxtest::ExpectNear(corners[0], {1920 - 150, 1080 - 75, 0});

    canvas->SetScaleFactor(0);  // refused, logged
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 1.5f);
}
