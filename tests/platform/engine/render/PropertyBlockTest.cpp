// Renderer property blocks: values by name and by property id, defaults of an empty block,
// and the copy a renderer keeps.
#include <gtest/gtest.h>

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/render/MeshRenderer.h"
#include "platform/engine/render/Shader.h"
#include "platform/engine/scene/GameObject.h"
#include "presentation/parts/ShaderPropertyHelpr.h"
#include "support/EngineFixture.h"

using namespace engine;

using PropertyBlockTest = noxtest::EngineTest;

TEST_F(PropertyBlockTest, ValuesByNameOrIdAndDefaultsOfAnEmptyBlock) {
    auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    // No block was ever set on this renderer, so the one read back is empty.
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    // Values that are not there read as clear, 0 and null; the caller need not ask first.
    EXPECT_EQ(block.GetColor("_Color"), Color::clear());
    EXPECT_EQ(block.GetFloat("_Cutoff"), 0);
    EXPECT_EQ(block.GetTexture("_MainTex"), nullptr);

    // An id stays the same for its name, so it can be looked up once and kept.
    const int32_t color = Shader::PropertyToID("_Color");
    EXPECT_EQ(Shader::PropertyToID("_Color"), color);
    EXPECT_NE(Shader::PropertyToID("_MainTex"), color);
    EXPECT_EQ(Shader::PropertyName(color), "_Color");
    EXPECT_EQ(Shader::PropertyToID(""), -1);
    EXPECT_EQ(Shader::PropertyName(-1), "");
    // The helper gives out the same ids as Shader, so the two can be mixed.
    EXPECT_EQ(ShaderPropertyHelpr::getPropertyId("_Color"), color);
    EXPECT_EQ(ShaderPropertyHelpr::getPropertyId(""), -1);

    auto texture = std::make_shared<Texture2D>("t", 2, 2);
    block.SetColor(color, Color(1, 0, 0, 0.5f));
    block.SetFloat("_Cutoff", 0.25f);
    block.SetTexture(Shader::PropertyToID("_MainTex"), texture);
    block.SetColor(12345678, Color(1, 1, 1, 1));  // an id never given: ignored
    renderer->SetPropertyBlock(block);
    // Emptying the caller's block after handing it over shows that the renderer kept a copy; a
    // block can be refilled for the next renderer.
    block.Clear();
    MaterialPropertyBlock back;
    renderer->GetPropertyBlock(back);
    EXPECT_EQ(back.GetColor("_Color"), Color(1, 0, 0, 0.5f));
    // Written by name and read by id, as the texture above it is written by id and read by name:
    // both ways reach one entry.
    EXPECT_EQ(back.GetFloat(Shader::PropertyToID("_Cutoff")), 0.25f);
    EXPECT_EQ(back.GetTexture("_MainTex"), texture);
    EXPECT_TRUE(back.HasProperty("_Cutoff"));
    EXPECT_FALSE(back.HasProperty(""));
}
