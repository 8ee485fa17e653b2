/*
 * Checks vertex colouring for interface graphics and the timing of flashes, and in passing a
 * masked image material and a turning scene object. The gradient tests mostly call ModifyVertices
 * on hand-made vertices, and some go through Image::Rebuild to show that the image uses the
 * effect. The thunder tests step frames at 30 a second and read the colours from the renderers'
 * property blocks and from the fog in RenderSettings. Intervals are random, so counts are checked
 * as ranges and repeatability by seeding.
 */
#include <gtest/gtest.h>

#include "SceneScriptFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/ui/Image.h"
#include "world/scripts/Gradient.h"
#include "world/scripts/ImageExtend.h"
#include "world/scripts/RandomThunder.h"
#include "world/scripts/SceneObjRotate.h"
#include "world/scripts/Thunder.h"

namespace noxtest {
namespace {

using engine::Color32;
using engine::UIVertex;

// Makes one vertex per height, with x counting up from 0 so that each can be told apart. The
// colour 9, 9, 9 appears in none of the expected results, so a vertex left untouched would stand
// out.
std::vector<UIVertex> AtHeights(std::initializer_list<float> ys, uint8_t alpha = 255) {
    std::vector<UIVertex> out;
    float x = 0;
    for (float y : ys) {
        UIVertex v;
        v.position = {x++, y, 0};
        v.color = {9, 9, 9, alpha};
        out.push_back(v);
    }
    return out;
}

class GradientTest : public SceneScriptTest {
protected:
    // Adds the image before the effect that modifies it and leaves its pointer in the member for
    // tests that rebuild. Without the outline the number of vertices does not change.
    Gradient* Make(bool outline = false) {
        engine::GameObject* object = engine::GameObject::Create("Title");
        image = object->AddComponent<engine::Image>();
        auto* g = object->AddComponent<Gradient>();
        g->m_useOutline = outline;
        return g;
    }
    engine::Image* image = nullptr;
};

TEST_F(GradientTest, TopBottomAndMiddleColours) {
    Gradient* g = Make();
    g->topColor = {255, 200, 100, 255};
    g->bottomColor = {0, 0, 0, 255};
    struct Case {
        float offset;
        std::vector<Color32> expected;  // at y = 0, 5, 7.5, 10
    };
    // The blend factor is the relative height plus the offset, held between 0 and 1. At offset 0,
    // y = 7.5 of 10 gives 0.75 * 255 = 191.25, cut to 191. Offset 0.5 lifts y = 0 to 0.5, giving
    // 127, and y = 5 to 1, giving the top colour; offset -1 leaves every height at the bottom
    // colour.
    const Case cases[] = {
        {0, {{0, 0, 0, 255}, {127, 100, 50, 255}, {191, 150, 75, 255}, {255, 200, 100, 255}}},
        {0.5f, {{127, 100, 50, 255}, {255, 200, 100, 255}, {255, 200, 100, 255}, {255, 200, 100, 255}}},
        {-1, {{0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}},
    };
    for (const Case& c : cases) {
        g->m_offset = c.offset;
        auto vertices = AtHeights({0, 5, 7.5f, 10});
        g->ModifyVertices(vertices);
        ASSERT_EQ(vertices.size(), 4u);
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(vertices[i].color, c.expected[i]) << "offset " << c.offset << " vertex " << i;
    }
}

TEST_F(GradientTest, VerticesAtOneHeightTakeTheColourAtTheOffset) {
    Gradient* g = Make();
    g->topColor = {200, 200, 200, 255};
    g->bottomColor = {0, 0, 0, 255};
    // With all vertices at one height there is no height to divide by, so the offset alone is the
    // factor: 0.25 * 200 = 50, while 3 and -2 are held at 200 and 0.
    for (auto [offset, value] : {std::pair{0.0f, 0}, {0.25f, 50}, {0.5f, 100}, {3.0f, 200}, {-2.0f, 0}}) {
        g->m_offset = offset;
        auto vertices = AtHeights({4, 4, 4});
        g->ModifyVertices(vertices);
        for (const UIVertex& v : vertices) EXPECT_EQ(v.color.r, value) << offset;
    }
    std::vector<UIVertex> none;
    // An empty list is accepted and stays empty.
    g->ModifyVertices(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(GradientTest, OutlineMakesFiveCopiesInItsPassOrder) {
    Gradient* g = Make(true);
    g->topColor = {255, 255, 255, 255};
    g->bottomColor = {0, 0, 0, 0};  // the vertex alpha follows the gradient too
    g->SetEffectColor({100.5f / 255.0f, 0.5f, 2.0f, 0.5f});
    g->SetEffectDistance({2, -3});
    auto vertices = AtHeights({0, 5, 10});
    // ModifyVertices rewrites the list in place, so the positions are kept here for the
    // comparison.
    const auto original = vertices;
    g->ModifyVertices(vertices);
    ASSERT_EQ(vertices.size(), 15u);
    // Channels to bytes, halves to even: 100.5 -> 100, 127.5 -> 128; above 1 clamped.
    const float offsets[4][2] = {{2, -3}, {2, 3}, {-2, -3}, {-2, 3}};
    // The outline's alpha 128 is multiplied by each vertex's alpha after the gradient: 0 gives 0,
    // 127 gives 16256 / 255 = 63 in whole numbers, 255 gives 128. The gradient therefore has to be
    // applied before the outline.
    const uint8_t alphas[3] = {0, 128 * 127 / 255, 128};
    for (int pass = 0; pass < 4; ++pass)
        for (int i = 0; i < 3; ++i) {
            // Each pass fills a block of three vertices, so pass 2, vertex 1 is at index 7.
            const UIVertex& v = vertices[static_cast<size_t>(pass * 3 + i)];
            EXPECT_FLOAT_EQ(v.position.x, original[static_cast<size_t>(i)].position.x + offsets[pass][0]) << pass << i;
            EXPECT_FLOAT_EQ(v.position.y, original[static_cast<size_t>(i)].position.y + offsets[pass][1]) << pass << i;
            EXPECT_EQ(v.color, (Color32{100, 128, 255, alphas[i]})) << pass << i;
        }
    // The unshifted vertices follow the four outline passes, from index 12, so that they are drawn
    // on top of the outline.
    for (int i = 0; i < 3; ++i) {
        const UIVertex& v = vertices[static_cast<size_t>(12 + i)];
        EXPECT_TRUE(v.position == original[static_cast<size_t>(i)].position);
    }
    EXPECT_EQ(vertices[12].color, (Color32{0, 0, 0, 0}));
    EXPECT_EQ(vertices[14].color, (Color32{255, 255, 255, 255}));

    // Without the graphic's alpha the outline keeps its own 128, even at the bottom vertex where
    // the gradient's alpha is 0.
    g->SetUseGraphicAlpha(false);
    vertices = AtHeights({0, 5, 10});
    g->ModifyVertices(vertices);
    EXPECT_EQ(vertices[0].color.a, 128);
}

TEST_F(GradientTest, TheGraphicsRebuildGoesThroughTheGradient) {
    Gradient* g = Make(true);
    image->Rebuild();
    EXPECT_EQ(image->mesh().currentVertCount(), 30);  // one quad: 6 corners, five times
    // The graphic's triangles (0, 1, 2) and (2, 3, 0) come last: its top right, then bottom left.
    EXPECT_EQ(image->mesh().vertices()[26].color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(image->mesh().vertices()[29].color, (Color32{0, 0, 0, 255}));
    g->SetEnabled(false);
    image->Rebuild();
    // With the effect off the quad keeps its 4 shared corners; the split into 6 separate ones
    // belongs to the effect.
    EXPECT_EQ(image->mesh().currentVertCount(), 4);
}

TEST_F(GradientTest, EffectDistanceIsClampedAndOnlyAChangeRebuilds) {
    Gradient* g = Make(true);
    // Rebuilding clears the dirty flag, so the checks that follow see just what each setter does.
    // The later rebuilds serve the same end.
    image->Rebuild();
    ASSERT_FALSE(image->verticesDirty());
    g->SetEffectDistance({1, -1});  // the value it has
    EXPECT_FALSE(image->verticesDirty());
    g->SetEffectDistance({1000, -5});
    // Each axis is held between -600 and 600 on its own: 1000 becomes 600 while -5 passes
    // unchanged.
    EXPECT_TRUE(g->effectDistance() == engine::Vector2(600, -5));
    EXPECT_TRUE(image->verticesDirty());
    image->Rebuild();
    g->SetEffectDistance({-700, 900});
    EXPECT_TRUE(g->effectDistance() == engine::Vector2(-600, 600));
    image->Rebuild();
    g->SetEffectColor(engine::Color::red());
    EXPECT_TRUE(image->verticesDirty());
    EXPECT_EQ(g->effectColor(), engine::Color::red());
}

TEST_F(GradientTest, ImageExtendGivesTheImageItsMaskedMaterialOrSwitchesOff) {
    engine::GameObject* object = engine::GameObject::Create("Masked");
    auto* img = object->AddComponent<engine::Image>();
    auto* ext = object->AddComponent<ImageExtend>();
    ext->shader = std::make_shared<engine::Shader>("UI/Distort");
    ext->mask1 = std::make_shared<engine::Material>("tex1");
    ext->distortionMap = std::make_shared<engine::Material>("tex3");
    // The material is made in the first frame, so the shader and the textures have to be assigned
    // before it.
    Frames(1);
    ASSERT_TRUE(ext->_mat);
    EXPECT_EQ(img->material(), ext->_mat);
    EXPECT_EQ(ext->_mat->shaderName(), "UI/Distort");
    EXPECT_EQ(ext->_mat->GetTexture("_MaskTex"), ext->mask1);
    // A mask that was not assigned leaves its slot empty and does not stop the others from being
    // set.
    EXPECT_EQ(ext->_mat->GetTexture("_MaskTex1"), nullptr);
    EXPECT_EQ(ext->_mat->GetTexture("_DistortionMap"), ext->distortionMap);

    engine::GameObject* bare = engine::GameObject::Create("Bare");
    auto* noImage = bare->AddComponent<ImageExtend>();
    noImage->shader = std::make_shared<engine::Shader>("UI/Distort");
    engine::GameObject* other = engine::GameObject::Create("NoShader");
    other->AddComponent<engine::Image>();
    auto* noShader = other->AddComponent<ImageExtend>();
    Frames(1);
    // The component needs both an image and a shader; lacking either one, it disables itself.
    EXPECT_FALSE(noImage->enabled());
    EXPECT_FALSE(noShader->enabled());
}

class ThunderTest : public SceneScriptTest {};

TEST_F(ThunderTest, TheIntervalFollowsTheContinuousChance) {
    engine::GameObject* object = engine::GameObject::Create("Sky");
    auto* thunder = object->AddComponent<RandomThunder>();
    // At a chance of 0 there is no quick follow-up, so each interval lies between 1 and 4 seconds.
    thunder->Continuous = 0;
    for (int i = 0; i < 200; ++i) {
        const float t = thunder->GetRandomTime();
        ASSERT_GE(t, 1.0f);
        ASSERT_LE(t, 4.0f);
    }
    thunder->Continuous = 100;
    for (int i = 0; i < 50; ++i) {
        // At a chance of 100 the calls alternate: a long interval, then a follow-up of 0.1 s. A
        // follow-up is not itself followed by another, and so the two calls in this loop must stay
        // paired.
        EXPECT_GE(thunder->GetRandomTime(), 1.0f);
        EXPECT_FLOAT_EQ(thunder->GetRandomTime(), 0.1f);
    }
    // The same seed gives the same intervals.
    thunder->Continuous = 20;
    // isNext carries over from the previous call, so the seed alone does not fix the sequence.
    // Both runs have to start from the same flag.
    thunder->isNext = false;
    engine::Random::InitState(5);
    std::vector<float> first;
    for (int i = 0; i < 20; ++i) first.push_back(thunder->GetRandomTime());
    thunder->isNext = false;
    engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(thunder->GetRandomTime(), first[static_cast<size_t>(i)]);
}

TEST_F(ThunderTest, TheMeshesFlashTogetherAndReturnToNormal) {
    engine::GameObject* object = engine::GameObject::Create("Weather");
    engine::GameObject* skyObject = engine::GameObject::Create("Sky");
    engine::GameObject* boltObject = engine::GameObject::Create("Bolt");
    auto* sky = skyObject->AddComponent<engine::MeshRenderer>();
    auto* bolt = boltObject->AddComponent<engine::MeshRenderer>();
    auto* thunder = object->AddComponent<RandomThunder>();
    thunder->SkyBox = sky;
    thunder->LightningBox = bolt;
    thunder->Continuous = 0;
    thunder->NormalSkyBoxColor = {0.2f, 0.2f, 0.2f, 1};
    thunder->ChangeSkyBoxColor = {0.5f, 0.5f, 0.5f, 0.5f};
    thunder->NormalLightningColor = {1, 1, 1, 0};
    thunder->ChangeLightningColor = {1, 1, 1, 1};
    thunder->NormalFogColor = {0, 0, 0, 1};
    thunder->ChangeFogColor = {1, 1, 1, 1};
    Frames(1);  // the first interval is 0: a flash at once
    EXPECT_EQ(thunder->flashCount(), 1);
    EXPECT_EQ(bolt->propertyBlock().GetColor("_TintColor"), (engine::Color{1, 1, 1, 1}));
    // The sky does not take its change colour directly: 0.5 shows as 0.75 in all four channels.
    // The bolt and the fog show theirs as configured.
    EXPECT_EQ(sky->propertyBlock().GetColor("_Color"), (engine::Color{0.75f, 0.75f, 0.75f, 0.75f}));
    EXPECT_EQ(engine::RenderSettings::fogColor(), (engine::Color{1, 1, 1, 1}));
    // The wait before the next flash has already been drawn in the frame of this one.
    EXPECT_GE(thunder->randomTime, 1.0f);
    Frames(5);  // 1/6 s: back to normal after 1/7 s
    EXPECT_EQ(bolt->propertyBlock().GetColor("_TintColor"), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(sky->propertyBlock().GetColor("_Color"), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
    EXPECT_EQ(engine::RenderSettings::fogColor(), (engine::Color{0, 0, 0, 1}));
    Frames(150);
    // The next 5 s must hold at least one more flash, as no interval is longer than 4 s, and at
    // most five more, as none is shorter than 1 s.
    EXPECT_GE(thunder->flashCount(), 2);
    EXPECT_LE(thunder->flashCount(), 6);
    engine::Object::Destroy(object);
    Frames(1);
}

TEST_F(ThunderTest, WithBothMeshesAbsentTheFogTakesTheChangeColourAndKeepsIt) {
    engine::GameObject* object = engine::GameObject::Create("Weather");
    auto* thunder = object->AddComponent<RandomThunder>();
    thunder->NormalFogColor = {0, 0, 0, 1};
    thunder->ChangeFogColor = {0.5f, 0.6f, 0.7f, 1};
    Frames(1);
    EXPECT_EQ(engine::RenderSettings::fogColor(), thunder->ChangeFogColor);
    // 200 frames are about 6.7 s, longer than the longest interval, so a flash would have happened
    // by now. With no flash counted, nothing sets the fog back to its normal colour.
    Frames(200);
    EXPECT_EQ(engine::RenderSettings::fogColor(), thunder->ChangeFogColor);
    EXPECT_EQ(thunder->flashCount(), 0);
}

TEST_F(ThunderTest, FixedFlashesEveryHalfSecondFadeInATenthAndKeepTheMaterialColour) {
    engine::GameObject* root = engine::GameObject::Create("Flash");
    engine::GameObject* child = engine::GameObject::Create("Bolt");
    child->transform()->SetParent(root->transform());
    auto material = std::make_shared<engine::Material>("FX/Additive");
    material->SetColor("_TintColor", {0.2f, 0.4f, 0.6f, 1});
    auto* a = root->AddComponent<engine::MeshRenderer>();
    auto* b = child->AddComponent<engine::MeshRenderer>();
    a->SetSharedMaterial(material);
    engine::MaterialPropertyBlock own;
    own.SetColor("_TintColor", {0.9f, 0.1f, 0.1f, 0.3f});
    // The child has no material, just a colour in its property block, while the root has its
    // colour in the material. Both are set before Thunder is added, because it takes the base
    // colours at that moment.
    b->SetPropertyBlock(own);
    auto* thunder = root->AddComponent<Thunder>();
    ASSERT_EQ(thunder->_renders.size(), 2u);
    // Both meshes start with alpha 0 and keep their own red, green and blue, so nothing shows
    // before the first flash.
    EXPECT_EQ(a->propertyBlock().GetColor("_TintColor"), (engine::Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(b->propertyBlock().GetColor("_TintColor"), (engine::Color{0.9f, 0.1f, 0.1f, 0}));
    int flashes = 0;
    int fadedWithin = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frames(1);
        // An alpha of exactly 1 marks the frame of a flash, before the fade has lowered it.
        if (thunder->_alpha == 1) {
            ++flashes;
            Frames(3);  // 0.1 s
            fadedWithin += thunder->_alpha == 0;
            // Counts the three frames run inside the branch, so the loop still covers about 90
            // frames, or 3 s. One flash every half second makes 6, or 5 if one falls past the end.
            frame += 3;
        }
    }
    EXPECT_GE(flashes, 5);
    EXPECT_LE(flashes, 6);
    EXPECT_EQ(fadedWithin, flashes);
    // After several flashes the base colours are unchanged: green from the root's material, red
    // from the child's block.
    EXPECT_FLOAT_EQ(a->propertyBlock().GetColor("_TintColor").g, 0.4f);
    EXPECT_FLOAT_EQ(b->propertyBlock().GetColor("_TintColor").r, 0.9f);
}

TEST_F(ThunderTest, SceneObjectTurnsAboutItsVerticalAxis) {
    engine::GameObject* object = engine::GameObject::Create("Windmill");
    object->transform()->SetLocalEulerAngles({10, 30, 0});
    auto* rotate = object->AddComponent<SceneObjRotate>();
    rotate->speed = 30;
    rotate->left = true;
    Frames(1);  // Start takes the base angles; the first turn follows
    // Turning waits for this flag, so the second that follows starts from an angle of 0.
    rotate->mExcute = true;
    Seconds(1);
    EXPECT_NEAR(rotate->y, 30, 0.1f);
    const engine::Vector3 e = object->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 10, 0.01f);
    // The vertical angle is the turned angle itself; the starting 30 is not added, which would
    // give 60. The tilt of 10 about x is kept.
    EXPECT_NEAR(e.y, 30, 0.1f);
    rotate->left = false;
    Seconds(2);
    // The other direction continues from the present angle: 30 - 2 * 30 = -30.
    EXPECT_NEAR(rotate->y, -30, 0.1f);
    rotate->mExcute = false;
    Seconds(1);
    // Clearing the flag holds the angle where it is and does not reset it.
    EXPECT_NEAR(rotate->y, -30, 0.1f);
}

}  // namespace
}  // namespace noxtest
